// The boundary between the common part of the platform (platform.cpp: key buffer, pointer
// queue, ticks, presenting, exit) and a backend: `sdl` (a real window, speaker through the
// sound device) or `headless` (the input script, a virtual clock, PNG and tone-log files).
//
// Call order, as the common part drives a backend:
//   MakeBackend(name)              once, in Start()
//   OpenWindow(screen)             EnterGraphics(); false when no window can be had
//   Poll(look)                     every key test and pointer query: collect input without
//                                  blocking (headless: apply the next script command if
//                                  nothing new is pending)
//   Idle()                         after a poll that found nothing
//   BusyTimeRead()                 the program reads the clock again with no poll or pause
//                                  in between (a loop waiting for time)
//   Wait(look, timeoutMs)          the program has nothing to do until input arrives (or the
//                                  next clock tick is due)
//   Sleep(ms)                      inside Delay(); window events go on being handled
//   Present(rgb, w, h)             a finished frame, pointer drawn in; only while a window
//                                  is open; rate limiting and change detection are done by
//                                  the common part
//   CloseWindow()                  LeaveGraphics()
//   Finish()                       once, at the end of the process (files written, devices
//                                  closed)
// Backends hand input back through the functions of namespace platform::input below; they
// never touch the frame buffer.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/screen.h"

namespace platform {

// The smallest rectangle [x0, x1) × [y0, y1) that holds every pixel where two frames of
// the same size differ; empty when they are equal. Backends redraw only that.
struct ChangedArea {
  int x0, y0, x1, y1;
  bool Empty() const { return x1 <= x0; }
};
ChangedArea FindChangedArea(const uint32_t* now, const uint32_t* before, int width, int height);

// What the program is looking at when it asks for input.
enum class Look : uint8_t { Key, Pointer, Any };

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool OpenWindow(const Screen& s) = 0;
  virtual void CloseWindow() = 0;
  // False when frames are not shown anywhere (headless): presenting then only records
  // the frame.
  virtual bool HasWindow() = 0;
  virtual void Present(const uint32_t* rgb, int width, int height) = 0;
  virtual void Poll(Look look) = 0;
  virtual void Idle() = 0;
  virtual void BusyTimeRead() = 0;
  virtual void Wait(Look look, uint32_t timeoutMs) = 0;
  virtual void Sleep(uint32_t ms) = 0;
  virtual uint64_t NowMs() = 0;
  // Milliseconds since midnight at NowMs() == 0.
  virtual uint32_t StartTimeOfDayMs() = 0;
  virtual bool PointerDevice() = 0;
  virtual void WarpPointer(int x, int y) = 0;
  virtual void Tone(unsigned hz) = 0;   // 0: silence
  virtual void Sweep(unsigned fromHz, unsigned toHz) = 0;
  virtual void Finish() = 0;
  // The window takes the keyboard again (after a program started from it has ended; a
  // desktop without a window manager gives the focus back to no one).
  virtual void TakeFocus() {}
  // Headless: a used-up input script starts again from its first line.
  virtual void RepeatInput() {}
};

// The window (sdl), the tests' twin (headless) and the browser page's canvas (web, only in
// the page's build).
Backend* MakeSdlBackend();
Backend* MakeHeadlessBackend();
Backend* MakeWebBackend();

// ---- what backends call back ---------------------------------------------------------
namespace input {
// Appends a key to the key buffer (dropped when the buffer is full, as on the PC).
void PushKey(uint16_t code);
// A new pointer state. `coalesce`: a pure movement, which may replace a state the program
// has not seen yet instead of queueing behind it. Button changes always queue, so that a
// press and release that arrive together are both seen (see QueryPointer in platform.cpp).
void PushPointer(int x, int y, uint16_t buttons, bool coalesce);
// The latest pointer state (the end of the queue).
PointerState LatestPointer();
void SetPointerInside(bool inside);
bool KeysPending();
// A pointer state that no query has seen yet.
bool PointerChanged();
// True when every queued pointer state has been seen by two queries (the wait that
// notices a press and the read that takes its position).
bool PointerSettled();
// The window was closed: calls the program's close handler (default Exit(0)).
void RequestClose();
// Forces the next present even if the frame has not changed (window exposed, resized).
void Invalidate();
}  // namespace input

// The frame as the glass shows it, without the pointer: the current screen while in
// graphics, otherwise the last frame shown before graphics ended. False if there is none.
bool CurrentFrame(std::vector<uint32_t>& rgb, int& width, int& height);

// Draws the pointer picture over a rendered frame (`rgb` from RenderRgb of `s`), its hot
// spot at (x, y): each pixel becomes (background AND screen mask) XOR pointer mask, taken
// in palette indices, so 0/0 gives colour 0, 0/1 the mode's highest colour, 1/0 the
// background and 1/1 the background inverted.
void DrawPointerPicture(const Screen& s, std::vector<uint32_t>& rgb, int x, int y, int hotX,
                        int hotY, const uint16_t masks[32]);

// The 16-bit code a typed character gives: ASCII with its scan code, a Polish letter (or
// another character of the Mazovia code page) as its byte with scan code 0; 0 for a
// character the programs cannot receive.
uint16_t KeyCodeForUnicode(char32_t c);

// Ends the platform as Exit() does, without ending the process: TVT_SHOT and TVT_TONES are
// written, the window and the sound device are closed. Tests call it before reading files.
void Shutdown();
// Drops all platform state (the backend included) without writing anything, so that a
// test can Start() again.
void ResetPlatform();

}  // namespace platform

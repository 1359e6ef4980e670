// The platform layer that stands in for the PC: one window (or its headless twin), the
// keyboard with BIOS-style key codes, the pointer, time, the speaker, the console, files
// and the memory figure that the programs test.
//
// Call order of a program:
//   platform::Start(argc, argv, "TVTUTOR");   // settings, backend chosen by TVT_VIDEO
//   ... console output (ConsoleLine) while in text mode ...
//   platform::EnterGraphics(VideoMode::Vga640x480x16)  // opens the window; false: none
//   ... draw into TheScreen() through gfx:: and the program's own primitives ...
//   ... poll or wait for input; every poll and pause lets the backend present the frame
//   platform::Exit(code);                      // writes TVT_SHOT, closes, ends the process
//
// Presenting: the frame is copied to the window whenever the program looks at input or
// pauses (rate-limited while it polls, always before it blocks), so a screen drawn in one
// go appears in one go. While the display is off (SetDisplay(false)) the window is black.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace platform {

// ---- life of the process ------------------------------------------------------------
void Start(int argc, char** argv, std::string_view programName);
const std::string& ProgramName();
// Opens the window (or the headless frame) in the mode. False when no display can be had.
bool EnterGraphics(VideoMode mode);
// Back to text mode: the window closes (SetVideoMode(3) of the PC).
void LeaveGraphics();
bool InGraphics();
[[noreturn]] void Exit(int code);
// Called when the user closes the window (or the desktop asks the program to end); the
// default, nullptr, ends the program with Exit(0). A handler that returns keeps it running.
void SetCloseHandler(void (*handler)());

// ---- display -----------------------------------------------------------------------
void SetDisplay(bool on);
// Presents the current frame now (the backend also does it by itself, see above).
void Present();
// The program's window takes the keyboard again, as after a program it started has ended.
void TakeFocus();
// Headless runs: from now on a used-up input script starts again from its first line
// instead of ending the program (for a harness that runs page after page in one process).
void RepeatInputScript();

// ---- console (text mode) -------------------------------------------------------------
// Writes Mazovia bytes to the terminal as UTF-8; `Line` ends the line. CR LF, the PC's line
// end, is written as the terminal's LF.
void ConsoleWrite(std::string_view mazovia);
void ConsoleLine(std::string_view mazovia);

// ---- keyboard ------------------------------------------------------------------------
// 16-bit codes: scan code in the high byte, character in the low byte (Esc 0x011B,
// Enter 0x1C0D, Up 0x4800, Alt+D 0x2000, keypad plus 0x4E2B ...). See keys.h.
bool KeyPressed();      // non-blocking test
uint16_t ReadKey();     // takes the next key; waits for one if none is pending

// ---- pointer -------------------------------------------------------------------------
struct PointerState {
  int x = 0, y = 0;         // pixels of the current mode
  uint16_t buttons = 0;     // bit 0 left, bit 1 right, bit 2 middle
};
bool PointerPresent();
PointerState QueryPointer();
// Puts the pointer at a position (the driver reset puts it at the centre of the screen).
void SetPointerPosition(int x, int y);
// Shown over the presented picture, never in the frame buffer.
void SetPointerVisible(bool visible);
// 16 screen-mask words then 16 pointer-mask words; pixel = (background AND screen) XOR
// pointer, most significant bit leftmost.
void SetPointerShape(int hotX, int hotY, const uint16_t masks[32]);

// Sleeps until a key or a pointer change is pending (no busy wait); with `pointerOnly`
// until the pointer changes, whatever keys wait in the buffer. In a headless run with the
// input script used up, this ends the program with exit status 3.
void WaitInput(bool pointerOnly = false);

// ---- time ----------------------------------------------------------------------------
void Delay(uint32_t ms);
uint64_t NowMs();                 // milliseconds since Start (virtual in headless runs)
uint32_t TickCount();             // the PC's 18.2 Hz tick counter since midnight
struct TimeOfDay { int hour, minute, second, hundredths; };
TimeOfDay Clock();
// A function called on the main thread once for every 18.2 Hz tick that has passed, from
// inside polls and pauses (the PC's timer interrupt hook). nullptr removes it.
void SetTickHandler(void (*handler)());

// ---- speaker -------------------------------------------------------------------------
void Tone(unsigned hz);
void NoTone();
// A quick frequency sweep (the button clicks): heard as a short click, logged as one entry.
void Sweep(unsigned fromHz, unsigned toHz);

// ---- memory --------------------------------------------------------------------------
// The "largest free block" that the programs test before large buffers (TVT_MEMORY).
uint32_t LargestFreeBlock();

// ---- programs started inside this process ------------------------------------------
// The page has one process: the companion programs run inside it, one over the other.
// BeginInnerProgram() puts the running program's platform state aside (screen, graphics
// settings, key buffer, pointer, tick handler, backend) and leaves a fresh one for the
// program started in its place, which calls Start() as usual; EndInnerProgram() drops
// that program's state and brings the starter's back, its frame presented again at once
// (the screen handover). Calls nest.
void BeginInnerProgram();
void EndInnerProgram();
// While an inner program runs, Exit() calls this after Shutdown() instead of ending the
// process; the hook does not return (it leaves for the starter). nullptr: none.
void SetExitHook(void (*hook)(int code));

}  // namespace platform

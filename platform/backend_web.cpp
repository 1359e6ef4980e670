// The page's backend (the build for the browser): the frame drawn into the page's canvas,
// the browser's keyboard and pointer events as BIOS-style key codes and pointer states,
// the browser's clock, and the speaker as a Web Audio square wave. The page's side is
// web/library.js; this file calls it through the tvt_* functions declared below.
//
// Canvas: its bitmap has the mode's size (640x480, 320x200 ...) and the page scales it to
// the 4:3 box that fits, by a whole number of device pixels where that fills most of the
// box, with nearest-neighbour pixels (the rule of the window backend). Only the rows and
// columns that changed since the canvas was last drawn go to it. The canvas is one for
// all programs of the page, so what it shows is kept here, not in the backend object.
//
// Waiting: the program's blocking calls (Wait, Sleep, a poll that found nothing) suspend
// the program and give the browser its turn (Asyncify), so events are delivered and the
// page idles at no cost while the program waits for input. A program that reads the clock
// in a loop without polling gets a turn every few milliseconds as well.
//
// Keys: the page hands every keydown to tvt_web_key (web_keys.h does the mapping);
// Alt+Enter is the page's own (full screen). The pointer is mapped to the mode's pixels
// by the page; the desktop's cursor is hidden over the canvas and the program's pointer
// is drawn into the frame by the common part.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/web_keys.h"

extern "C" {
// web/library.js
void tvt_canvas_open(int width, int height);
void tvt_canvas_present(const uint8_t* rgba, int width, int height, int x0, int y0, int x1, int y1);
void tvt_canvas_blank();
void tvt_wait(int ms);
double tvt_time_of_day_ms();
void tvt_tone(int hz);
void tvt_sweep(int fromHz, int toHz, int ms);
}

namespace platform {
namespace {

constexpr int kSweepMs = 6;
constexpr double kBusyTurnMs = 10;   // longest stretch of clock reading without a turn

// What the canvas shows, as 0xAARRGGBB pixels: for sending only what changed.
struct Canvas {
  int width = 0, height = 0;
  std::vector<uint32_t> shown;
  std::vector<uint8_t> rgba;   // the frame in the canvas's byte order
};
Canvas& TheCanvas() {
  static Canvas c;
  return c;
}

class Web final : public Backend {
 public:
  Web() : start_(emscripten_get_now()), lastTurn_(start_) {
    startOfDay_ = static_cast<uint32_t>(tvt_time_of_day_ms());
    audioOff_ = SettingOr("TVT_AUDIO", "1") == "0";
  }

  bool OpenWindow(const Screen& s) override {
    open_ = true;
    tvt_canvas_open(s.width, s.height);
    input::SetPointerInside(false);
    return true;
  }

  void CloseWindow() override {
    if (!open_) return;
    open_ = false;
    Canvas& c = TheCanvas();
    c.shown.clear();
    c.width = c.height = 0;
    tvt_canvas_blank();
  }

  bool HasWindow() override { return open_; }

  void Present(const uint32_t* rgb, int w, int h) override {
    Canvas& c = TheCanvas();
    const size_t n = static_cast<size_t>(w) * h;
    ChangedArea area{0, 0, w, h};
    if (c.width == w && c.height == h && c.shown.size() == n) {
      area = FindChangedArea(rgb, c.shown.data(), w, h);
      if (area.Empty()) return;
    }
    const int x0 = area.x0, y0 = area.y0, x1 = area.x1, y1 = area.y1;
    c.width = w;
    c.height = h;
    c.shown.assign(rgb, rgb + n);
    c.rgba.resize(n * 4);
    for (size_t i = 0; i < n; ++i) {
      const uint32_t p = rgb[i];
      c.rgba[4 * i + 0] = static_cast<uint8_t>(p >> 16);
      c.rgba[4 * i + 1] = static_cast<uint8_t>(p >> 8);
      c.rgba[4 * i + 2] = static_cast<uint8_t>(p);
      c.rgba[4 * i + 3] = 0xFF;
    }
    tvt_canvas_present(c.rgba.data(), w, h, x0, y0, x1, y1);
  }

  // Events arrive by themselves while the program is suspended.
  void Poll(Look) override {}

  void Idle() override { Turn(1); }

  void BusyTimeRead() override {
    if (emscripten_get_now() - lastTurn_ >= kBusyTurnMs) Turn(0);
  }

  void Wait(Look, uint32_t timeoutMs) override {
    tvt_wait(static_cast<int>(timeoutMs));
    lastTurn_ = emscripten_get_now();
  }

  void Sleep(uint32_t ms) override { Turn(static_cast<int>(ms)); }

  uint64_t NowMs() override { return static_cast<uint64_t>(emscripten_get_now() - start_); }
  uint32_t StartTimeOfDayMs() override { return startOfDay_; }
  bool PointerDevice() override { return open_; }
  // A page cannot move the desktop's pointer; the next movement puts it right.
  void WarpPointer(int, int) override {}

  void Tone(unsigned hz) override {
    if (audioOff_ || hz == hz_) return;
    hz_ = hz;
    tvt_tone(static_cast<int>(hz));
  }

  void Sweep(unsigned fromHz, unsigned toHz) override {
    if (audioOff_) return;
    hz_ = 0;
    tvt_sweep(static_cast<int>(fromHz), static_cast<int>(toHz), kSweepMs);
  }

  // The canvas shows this program's frame again (after one started from it has ended).
  void TakeFocus() override { input::Invalidate(); }

  void Finish() override {
    Tone(0);
    CloseWindow();
  }

 private:
  void Turn(int ms) {
    emscripten_sleep(static_cast<unsigned>(ms));
    lastTurn_ = emscripten_get_now();
  }

  double start_;
  double lastTurn_;
  uint32_t startOfDay_ = 0;
  bool audioOff_ = false;
  bool open_ = false;
  unsigned hz_ = 0;
};

}  // namespace

Backend* MakeWebBackend() { return new Web(); }

}  // namespace platform

// ---- what the page calls (web/library.js) -----------------------------------------------

extern "C" {

// A keydown: `key` and `code` as the browser names them, `mods` bit 0 Shift, 1 Ctrl, 2 Alt.
// 1 when the key gave a code (the page then keeps the browser from acting on it).
EMSCRIPTEN_KEEPALIVE int tvt_web_key(const char* key, const char* code, int mods) {
  platform::WebKeyEvent e{key, code, (mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0};
  const uint16_t c = platform::WebKeyCode(e);
  if (c) platform::input::PushKey(c);
  return c != 0;
}

// The pointer at (x, y) in the mode's pixels with the buttons held (bit 0 left, 1 right,
// 2 middle); `moveOnly` for a movement without a button change.
EMSCRIPTEN_KEEPALIVE void tvt_web_pointer(int x, int y, int buttons, int moveOnly) {
  platform::input::SetPointerInside(true);
  platform::input::PushPointer(x, y, static_cast<uint16_t>(buttons), moveOnly != 0);
}

EMSCRIPTEN_KEEPALIVE void tvt_web_pointer_inside(int inside) {
  platform::input::SetPointerInside(inside != 0);
  platform::input::Invalidate();
}

}

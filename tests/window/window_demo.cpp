// A small graphics program for checking the window against its headless twin: sixteen
// colour bars, the code of each key as a row of sixteen bit squares (the last six keys),
// and a yellow mark where a pointer button goes down (cyan for the right button). Esc
// ends it; P shows or hides the pointer, M switches between 640x480 and 320x200x256.
#include <cstdio>

#include "platform/keys.h"
#include "platform/platform.h"

namespace {

using platform::TheScreen;

void Fill(int x0, int y0, int w, int h, uint8_t colour) {
  platform::Screen& s = TheScreen();
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) platform::StorePixel(s, x, y, colour);
}

void DrawBars() {
  platform::Screen& s = TheScreen();
  if (s.mode == platform::VideoMode::Mcga320x200x256) {
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) platform::StorePixel(s, x, y, static_cast<uint8_t>(x / 20 + 16 * (y / 13)));
    return;
  }
  for (int i = 0; i < 16; ++i) Fill(i * 40, 0, 40, 200, static_cast<uint8_t>(i));
  Fill(0, 200, 640, 280, 1);
}

void ShowKey(int n, uint16_t code) {
  int y = 215 + (n % 6) * 28;
  for (int bit = 0; bit < 16; ++bit) {
    bool on = code & (0x8000 >> bit);
    Fill(120 + bit * 26, y, 22, 22, on ? 15 : 8);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv, "WINDEMO");
  if (!platform::EnterGraphics(platform::VideoMode::Vga640x480x16)) {
    platform::ConsoleLine("Grafika nie zainicjalizowana.");
    return 1;
  }
  DrawBars();
  int keys = 0;
  bool pointer = false;
  for (;;) {
    while (platform::KeyPressed()) {
      uint16_t k = platform::ReadKey();
      if (k == key::Esc) platform::Exit(0);
      if ((k & 0xFF) == 'p') {
        pointer = !pointer;
        platform::SetPointerVisible(pointer);
      } else if ((k & 0xFF) == 'm') {
        bool vga = TheScreen().mode == platform::VideoMode::Vga640x480x16;
        platform::EnterGraphics(vga ? platform::VideoMode::Mcga320x200x256
                                    : platform::VideoMode::Vga640x480x16);
        platform::SetPointerVisible(pointer);
        DrawBars();
      } else if (TheScreen().mode == platform::VideoMode::Vga640x480x16) {
        ShowKey(keys++, k);
      }
    }
    platform::PointerState p = platform::QueryPointer();
    if (p.buttons) Fill(p.x - 2, p.y - 2, 5, 5, p.buttons & 2 ? 11 : 14);
    platform::WaitInput();
  }
}

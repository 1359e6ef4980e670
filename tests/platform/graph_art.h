// Test helpers for the graphics layer: a fixture that starts every test on a cleared
// 640x480 screen with the default graphics state, and pixel areas as text, one hex digit
// a pixel and one line a row, so that a failing comparison shows a readable picture.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/screen.h"

namespace graph_test {

// Rows y..y+h-1, columns x..x+w-1 of the screen (absolute coordinates), each row ended
// by a newline; colour 0 reads as '.', pixels off the screen as ' '.
inline std::string Art(int x, int y, int w, int h) {
  const platform::Screen& s = platform::TheScreen();
  std::string out;
  for (int r = y; r < y + h; ++r) {
    for (int c = x; c < x + w; ++c)
      out += platform::OnScreen(s, c, r) ? ".123456789ABCDEF"[platform::LoadPixel(s, c, r) & 15]
                                          : ' ';
    out += '\n';
  }
  return out;
}

// The smallest rectangle holding every pixel not of colour `bg` (x1 > x2 when none).
struct Box {
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  bool Empty() const { return x1 > x2; }
};
inline Box InkBox(uint8_t bg = 0) {
  const platform::Screen& s = platform::TheScreen();
  Box b;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.pixels[static_cast<size_t>(y) * s.width + x] != bg) {
        b.x1 = std::min(b.x1, x); b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y); b.y2 = std::max(b.y2, y);
      }
  return b;
}

inline int CountColour(uint8_t colour) {
  int n = 0;
  for (uint8_t p : platform::TheScreen().pixels) n += p == colour;
  return n;
}

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
    gfx::InitGraph();
  }
};

}  // namespace graph_test

// A fresh 640x480 screen of colour 0 and reset toolkit state for each test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/widgets.h"

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
    gfx::InitGraph();
    tvt::ResetSavers();
    tvt::ResetWidgets();
    tvt::ResetPictures();
    tvt::ResetEngine();
    tvt::ResetFont();
  }
  static uint8_t Px(int x, int y) { return platform::LoadPixel(platform::TheScreen(), x, y); }
  // The w x h block at (x, y) as rows of hex digits, one a pixel.
  static std::string Art(int x, int y, int w, int h) {
    std::string s;
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) s += "0123456789ABCDEF"[Px(x + c, y + r) & 15];
      s += '\n';
    }
    return s;
  }
  static int CountColour(uint8_t colour) {
    int n = 0;
    for (uint8_t p : platform::TheScreen().pixels) n += p == colour;
    return n;
  }
};

// The pointer picture over the presented frame.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/png.h"

namespace platform {
namespace {

// One hex digit a pixel: the palette index the glass shows.
std::string Picture(const Screen& s, const std::vector<uint32_t>& rgb, int x0, int y0, int w, int h) {
  std::vector<uint32_t> colours = ScreenColours(s);
  std::string out;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      uint32_t c = rgb[static_cast<size_t>(y) * s.width + x];
      size_t i = 0;
      while (i < colours.size() && colours[i] != c) ++i;
      out += i < colours.size() ? "0123456789ABCDEF"[i] : '?';
    }
    out += '\n';
  }
  return out;
}

TEST(PointerPicture, MasksCombineWithTheBackgroundAndClipAtTheEdges) {
  Screen s;
  s.mode = VideoMode::Vga640x480x16;
  s.width = 8;
  s.height = 3;
  LoadDefaultPalette(s);
  s.pixels = {2, 2, 2, 2, 2, 2, 2, 2,
              2, 2, 2, 2, 2, 2, 2, 2,
              9, 9, 9, 9, 9, 9, 9, 9};
  uint16_t masks[32];
  for (int i = 0; i < 16; ++i) masks[i] = 0xFFFF, masks[16 + i] = 0;
  // Row 0: black, white, background, inverted background; row 2: background, black,
  // white, inverted background (its last column falls off the frame).
  masks[0] = 0x3FFF, masks[16] = 0x5000;
  masks[2] = 0x9FFF, masks[18] = 0x3000;
  std::vector<uint32_t> rgb;
  RenderRgb(s, rgb);
  DrawPointerPicture(s, rgb, 5, 0, 1, 0, masks);
  EXPECT_EQ(Picture(s, rgb, 0, 0, 8, 3),
            "22220F2D\n"
            "22222222\n"
            "999990F6\n");
  RenderRgb(s, rgb);
  DrawPointerPicture(s, rgb, 0, -2, 1, 0, masks);   // rows 0, 1 and column 0 off the frame
  EXPECT_EQ(Picture(s, rgb, 0, 0, 8, 3),
            "0FD22222\n"
            "22222222\n"
            "99999999\n");
}

}  // namespace
}  // namespace platform

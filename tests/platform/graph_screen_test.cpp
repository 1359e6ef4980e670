// Screen modes, the palette registers over the EGA colours, the DAC and the display switch.
#include <vector>

#include "tests/platform/graph_art.h"

namespace {

using platform::VideoMode;

TEST(Screen, ModesSetTheirSizeAndClearTheFrame) {
  struct Case { VideoMode mode; int w, h, maxColour; } cases[] = {
      {VideoMode::Vga640x480x16, 640, 480, 15}, {VideoMode::Ega640x350x16, 640, 350, 15},
      {VideoMode::Cga640x200x2, 640, 200, 1},   {VideoMode::Cga320x200x4, 320, 200, 3},
      {VideoMode::Mcga320x200x256, 320, 200, 255}, {VideoMode::Text, 0, 0, 15},
  };
  platform::Screen& s = platform::TheScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    s.pixels.assign(10, 7);
    s.displayOn = false;
    platform::SetScreenMode(c.mode);
    gfx::InitGraph();
    EXPECT_EQ(s.width, c.w);
    EXPECT_EQ(s.height, c.h);
    EXPECT_EQ(gfx::MaxX(), c.w - 1);
    EXPECT_EQ(gfx::MaxColour(), c.maxColour);
    EXPECT_EQ(s.pixels, std::vector<uint8_t>(static_cast<size_t>(c.w) * c.h, 0));
    EXPECT_TRUE(s.displayOn);
  }
  platform::SetScreenMode(VideoMode::Vga640x480x16);
}

TEST(Screen, RenderLooksColoursUpThroughPaletteAndDac) {
  platform::SetScreenMode(VideoMode::Vga640x480x16);
  platform::Screen& s = platform::TheScreen();
  const uint8_t colours[] = {0, 1, 6, 7, 9, 15, 0x11};
  for (int i = 0; i < 7; ++i) s.pixels[i] = colours[i];
  std::vector<uint32_t> rgb;
  platform::RenderRgb(s, rgb);
  ASSERT_EQ(rgb.size(), 640u * 480u);
  const uint32_t expected[] = {0xFF000000, 0xFF0000AA, 0xFFAA5500, 0xFFAAAAAA,
                               0xFF5555FF, 0xFFFFFFFF, 0xFF0000AA};  // 0x11 shows as 1
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rgb[i], expected[i]) << i;

  s.palette[1] = 4;                // colour 1 now shows EGA red
  s.dac[63] = {63, 0, 63};         // and white's DAC entry is magenta
  platform::RenderRgb(s, rgb);
  EXPECT_EQ(rgb[1], 0xFFAA0000u);
  EXPECT_EQ(rgb[5], 0xFFFF00FFu);

  s.displayOn = false;
  platform::RenderRgb(s, rgb);
  EXPECT_EQ(rgb[5], 0xFF000000u);

  // The 256-colour mode takes the DAC entry of the pixel itself.
  platform::SetScreenMode(VideoMode::Mcga320x200x256);
  s.pixels[0] = 200;
  s.dac[200] = {0, 63, 21};
  platform::RenderRgb(s, rgb);
  EXPECT_EQ(rgb[0], 0xFF00FF55u);
  EXPECT_EQ(rgb.size(), 320u * 200u);
  platform::SetScreenMode(VideoMode::Vga640x480x16);
}

}  // namespace

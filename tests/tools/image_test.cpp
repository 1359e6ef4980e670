// PNG input and output and the reduction to the 16 standard colours; the menu art read
// back through the saved-image layout.
#include <gtest/gtest.h>

#include "tools/tvtool/diag.h"
#include "tools/tvtool/image.h"

namespace tvtool {
namespace {

RgbImage Field(int w, int h, Rgb c) {
  RgbImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(size_t(w) * h, c);
  return img;
}

TEST(Reduce, NearestStandardColour) {
  struct Case {
    Rgb rgb;
    int colour;
  } cases[] = {
      {{0, 0, 0}, 0},         {{0x50, 0x50, 0xF0}, 9}, {{200, 200, 200}, 7},
      {{250, 250, 90}, 14},   {{160, 80, 10}, 6},      {{255, 255, 255}, 15},
      {{0x60, 0x60, 0x60}, 8}, {{0, 0x90, 0xA0}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(ReduceToStandardColours(Field(1, 1, c.rgb), false).At(0, 0), c.colour);
  }
}

TEST(Reduce, DitherMixesNeighboursAndKeepsExactColours) {
  // Mid grey between dark grey (0x55) and light grey (0xAA): both appear, about half each.
  Image16 grey = ReduceToStandardColours(Field(40, 40, {0x80, 0x80, 0x80}), true);
  int dark = 0, light = 0;
  for (uint8_t p : grey.pixels) {
    dark += p == 8;
    light += p == 7;
  }
  EXPECT_EQ(dark + light, 1600);
  EXPECT_NEAR(dark, 800, 80);
  // Without dithering the field is flat.
  Image16 flat = ReduceToStandardColours(Field(40, 40, {0x80, 0x80, 0x80}), false);
  EXPECT_EQ(flat, Image16(40, 40, 7));
  // Exact standard colours carry no error, so dithering changes nothing.
  RgbImage bars = Field(16, 4, {0, 0, 0});
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 4; ++y) bars.pixels[size_t(y) * 16 + x] = kStandardColours[x];
  Image16 a = ReduceToStandardColours(bars, true);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(a.At(x, 3), x);
}

TEST(Png, MenuArtRoundTrip) {
  std::vector<uint8_t> png;
  ASSERT_TRUE(ReadWholeFile(std::string(TVT_SOURCE_DIR) + "/content/art/menu.png", png));
  RgbImage rgb;
  std::string why;
  ASSERT_TRUE(DecodePng(png, rgb, &why)) << why;
  ASSERT_EQ(rgb.width, 640);
  ASSERT_EQ(rgb.height, 180);
  Image16 menu = ReduceToStandardColours(rgb, false);
  // Only standard colours: dithering must not change a pixel.
  EXPECT_EQ(ReduceToStandardColours(rgb, true), menu);
  // The screen outline (left, right, bottom) is white; the background light blue.
  for (int y = 0; y < 180; ++y) {
    EXPECT_EQ(menu.At(0, y), 15);
    EXPECT_EQ(menu.At(639, y), 15);
  }
  for (int x = 0; x < 640; ++x) EXPECT_EQ(menu.At(x, 179), 15);
  EXPECT_EQ(menu.At(5, 5), 9);

  std::vector<uint8_t> mnu = EncodeSavedImage(menu);
  ASSERT_EQ(mnu.size(), 57606u);
  EXPECT_EQ(mnu[0] | mnu[1] << 8, 639);
  EXPECT_EQ(mnu[2] | mnu[3] << 8, 179);
  Image16 back;
  ASSERT_TRUE(DecodeSavedImage(mnu, back, &why)) << why;
  EXPECT_EQ(back, menu);
  // And out to PNG and in again.
  RgbImage again;
  ASSERT_TRUE(DecodePng(EncodePng(back), again, &why)) << why;
  EXPECT_EQ(ReduceToStandardColours(again, false), menu);
}

TEST(Png, RefusesWhatIsNotAPicture) {
  std::string why;
  RgbImage img;
  std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(DecodePng(junk, img, &why));
  EXPECT_EQ(why.rfind("not a readable PNG", 0), 0u) << why;
}

}  // namespace
}  // namespace tvtool

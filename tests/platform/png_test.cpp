#include <gtest/gtest.h>

#include "platform/png.h"

namespace platform {
namespace {

TEST(Png, WrittenPictureReadsBackExactly) {
  const int w = 5, h = 3;
  std::vector<uint32_t> rgb;
  for (int i = 0; i < w * h; ++i) rgb.push_back(0xFF000000u | (i * 0x110F3Du & 0xFFFFFF));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePng(rgb.data(), w, h, bytes));
  RgbImage img;
  std::string err;
  ASSERT_TRUE(DecodePng(bytes, img, &err)) << err;
  EXPECT_EQ(img.width, w);
  EXPECT_EQ(img.height, h);
  EXPECT_EQ(img.pixels, rgb);
}

TEST(Png, DamagedDataIsRejectedWithAMessage) {
  const uint32_t px[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(EncodePng(px, 2, 2, bytes));
  struct { const char* what; std::vector<uint8_t> data; } cases[] = {
      {"empty", {}},
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    RgbImage img;
    std::string err;
    EXPECT_FALSE(DecodePng(c.data, img, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(img.pixels.empty());
  }
}

TEST(Png, PictureTurnsBackIntoPaletteIndices) {
  Screen s;
  s.mode = VideoMode::Vga640x480x16;
  LoadDefaultPalette(s);
  std::vector<uint32_t> colours = ScreenColours(s);
  ASSERT_EQ(colours.size(), 16u);
  RgbImage img{4, 1, {colours[0], colours[15], colours[6], colours[9]}};
  std::vector<uint8_t> idx;
  std::string err;
  ASSERT_TRUE(ToPaletteIndices(img, colours, idx, &err)) << err;
  EXPECT_EQ(idx, (std::vector<uint8_t>{0, 15, 6, 9}));

  img.pixels[2] = 0xFF123456u;
  EXPECT_FALSE(ToPaletteIndices(img, colours, idx, &err));
  EXPECT_EQ(err, "pixel (2, 0) has colour #123456, not in the palette");
}

}  // namespace
}  // namespace platform

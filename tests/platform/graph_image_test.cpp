// Saved images: sizes, the exact planar byte layout, round trips, put modes, clipping,
// and images whose header promises more than the buffer holds.
#include <random>
#include <vector>

#include "tests/platform/graph_art.h"

namespace {

using graph_test::Art;
using graph_test::CountColour;
using graph_test::GraphTest;
using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(GraphTest, ImageSizes) {
  struct Case { int x1, y1, x2, y2; size_t size; } cases[] = {
      {0, 0, 0, 0, 4 + 4 + 2},
      {0, 0, 8, 0, 4 + 8 + 2},         // nine pixels need two bytes a plane
      {195, 225, 227, 257, 666},       // a 33x33 picture
      {0, 300, 639, 479, 57606},       // the lower 180 rows of the screen
      {639, 479, 0, 300, 57606},       // corners in any order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    EXPECT_EQ(gfx::ImageSize(c.x1, c.y1, c.x2, c.y2), c.size);
  }
}

TEST_F(GraphTest, GetImageWritesPlanesThreeToZeroMsbLeftmost) {
  const int colours[][2] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {8, 15}};
  for (const auto& [x, c] : colours) gfx::PutPixel(10 + x, 20, c);
  gfx::PutPixel(10, 21, 9);
  Bytes img(gfx::ImageSize(10, 20, 18, 21));
  gfx::GetImage(10, 20, 18, 21, img.data(), img.size());

  const Bytes header = {8, 0, 1, 0};  // width - 1, height - 1
  const Bytes row0 = {0x10, 0x80,     // plane 3: colours 8 and 15
                      0x20, 0x80,     // plane 2: colours 4 and 15
                      0x40, 0x80,     // plane 1: colours 2 and 15
                      0x80, 0x80};    // plane 0: colours 1 and 15
  const Bytes row1 = {0x80, 0, 0, 0, 0, 0, 0x80, 0};  // colour 9 = planes 3 and 0
  const Bytes trailer = {0, 0};
  EXPECT_EQ(img, Cat({header, row0, row1, trailer}));

  Bytes menu(gfx::ImageSize(0, 300, 639, 479));
  gfx::GetImage(0, 300, 639, 479, menu.data(), menu.size());
  EXPECT_EQ(Bytes(menu.begin(), menu.begin() + 4), (Bytes{0x7F, 0x02, 0xB3, 0x00}));
}

TEST_F(GraphTest, ImageRoundTripAndViewportRelativeCorners) {
  std::mt19937 rng(7);
  for (int y = 50; y < 61; ++y)
    for (int x = 100; x < 137; ++x) gfx::PutPixel(x, y, static_cast<int>(rng() & 15));
  const std::string original = Art(100, 50, 37, 11);
  Bytes img(gfx::ImageSize(100, 50, 136, 60));
  gfx::GetImage(100, 50, 136, 60, img.data(), img.size());
  gfx::ClearDevice();
  gfx::SetViewport(200, 100, 639, 479, true);
  gfx::PutImage(100, 100, img.data(), img.size(), gfx::CopyPut);
  EXPECT_EQ(Art(300, 200, 37, 11), original);
  // Reading through the same viewport gives the same bytes back.
  Bytes again(img.size());
  gfx::GetImage(100, 100, 136, 110, again.data(), again.size());
  EXPECT_EQ(again, img);
}

TEST_F(GraphTest, PutModesCombineWithTheScreen) {
  struct Case { gfx::PutMode mode; int result; } cases[] = {
      {gfx::CopyPut, 0x6}, {gfx::XorPut, 0xA ^ 0x6}, {gfx::OrPut, 0xA | 0x6},
      {gfx::AndPut, 0xA & 0x6}, {gfx::NotPut, ~0x6 & 15},
  };
  const Bytes pixel6 = {0, 0, 0, 0, 0x00, 0x80, 0x80, 0x00, 0, 0};  // one pixel of colour 6
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    gfx::PutPixel(5, 5, 0xA);
    gfx::PutImage(5, 5, pixel6.data(), pixel6.size(), c.mode);
    EXPECT_EQ(gfx::GetPixel(5, 5), c.result);
  }
}

TEST_F(GraphTest, PutImageIsClippedAndNeverReadsPastTheBuffer) {
  // An 8x8 image of colour 3 put partly above and left of the viewport.
  Bytes block = {7, 0, 7, 0};
  for (int r = 0; r < 8; ++r) block.insert(block.end(), {0, 0, 0xFF, 0xFF});
  block.insert(block.end(), {0, 0});
  gfx::SetViewport(10, 10, 19, 19, true);
  gfx::PutImage(-4, -4, block.data(), block.size(), gfx::CopyPut);
  EXPECT_EQ(CountColour(3), 16);
  EXPECT_EQ(graph_test::InkBox().x1, 10);

  // A header promising 100 rows over a buffer holding 2: only those 2 are drawn. The
  // buffer is exactly as long as its data, so a read past it is caught by the sanitizers.
  gfx::ClearDevice();
  gfx::SetViewport(0, 0, 639, 479, true);
  const Bytes shortImg = {7, 0, 99, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF};
  gfx::PutImage(0, 0, shortImg.data(), shortImg.size(), gfx::CopyPut);
  EXPECT_EQ(CountColour(3), 16);
  for (size_t n = 0; n < 4; ++n) gfx::PutImage(0, 10, shortImg.data(), n, gfx::CopyPut);
  EXPECT_EQ(CountColour(3), 16);

  // GetImage stops at the capacity it is given.
  Bytes out(20, 0xEE);
  gfx::GetImage(0, 0, 32, 32, out.data(), 10);
  EXPECT_EQ(out[0], 32);
  EXPECT_EQ(out[9], 0);
  EXPECT_EQ(out[10], 0xEE);
  // The largest area there is: only what fits is produced.
  out.assign(20, 0xEE);
  gfx::GetImage(-40000, -40000, 40000, 40000, out.data(), 16);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0}));
  EXPECT_EQ(out[16], 0xEE);
}

}  // namespace

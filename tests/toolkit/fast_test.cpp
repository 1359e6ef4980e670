#include "tvtutor/toolkit/fast.h"

#include <set>

#include "tests/toolkit/fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Set(uint8_t colour) {
  Pixels p;
  const auto& s = platform::TheScreen();
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.pixels[y * s.width + x] == colour) p.insert({x, y});
  return p;
}

class FastLineTest : public ScreenTest {};

TEST_F(FastLineTest, PixelsOfTheLine) {
  struct Case { int x1, y1, x2, y2; Pixels expected; };
  Pixels row8to29, col;
  for (int x = 8; x < 30; ++x) row8to29.insert({x, 0});
  const Case cases[] = {
      {10, 5, 10, 5, {{10, 5}}},                                  // a point
      {20, 7, 10, 7, {{10, 7}, {11, 7}, {12, 7}, {13, 7}, {14, 7}, {15, 7}, {16, 7}, {17, 7}, {18, 7}, {19, 7}}},
      {8, 0, 30, 0, row8to29},                                    // right end left out
      {3, 0, 5, 0, {{3, 0}, {4, 0}}},
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},             // e starts at -1
      {4, 9, 4, 6, {{4, 6}, {4, 7}, {4, 8}, {4, 9}}},             // upwards, both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    SetUp();
    tvt::FastLine(c.x1, c.y1, c.x2, c.y2, 14);
    EXPECT_EQ(Set(14), c.expected);
  }
}

TEST_F(FastLineTest, SteepLineUpwards) {
  tvt::FastLine(0, 10, 2, 0, 12);
  const Pixels p = Set(12);
  EXPECT_EQ(p.size(), 11u);
  EXPECT_TRUE(p.count({0, 10}) && p.count({2, 0}));
}

TEST_F(FastLineTest, OffScreenIsDropped) {
  tvt::FastLine(-5, 479, 700, 479, 3);
  tvt::FastLine(100, -10, 100, 500, 3);
  tvt::FastPutPixel(640, 0, 3);
  EXPECT_EQ(CountColour(3), 640 + 480 - 1);
}

}  // namespace

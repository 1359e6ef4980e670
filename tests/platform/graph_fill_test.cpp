// Circles, arcs, filled ellipses, pie slices and flood fill.
#include <cmath>

#include "tests/platform/graph_art.h"

namespace {

using graph_test::Art;
using graph_test::CountColour;
using graph_test::GraphTest;

TEST_F(GraphTest, CircleFilledEllipseAndPieSliceShapes) {
  gfx::Circle(3, 3, 3);
  EXPECT_EQ(Art(0, 0, 7, 7),
            "..FFF..\n"
            ".F...F.\n"
            "F.....F\n"
            "F.....F\n"
            "F.....F\n"
            ".F...F.\n"
            "..FFF..\n");

  gfx::ClearDevice();
  gfx::SetFillStyle(gfx::SolidFill, 2);
  gfx::FillEllipse(3, 3, 3, 3);
  EXPECT_EQ(Art(0, 0, 7, 7),
            "..FFF..\n"
            ".F222F.\n"
            "F22222F\n"
            "F22222F\n"
            "F22222F\n"
            ".F222F.\n"
            "..FFF..\n");

  // Half an ellipse: 0..180 degrees is the upper half, both ends on the axis.
  gfx::ClearDevice();
  gfx::Ellipse(50, 50, 0, 180, 6, 3);
  const graph_test::Box half = graph_test::InkBox();
  EXPECT_EQ(half.x1, 44);
  EXPECT_EQ(half.x2, 56);
  EXPECT_EQ(half.y1, 47);
  EXPECT_EQ(half.y2, 50);

  gfx::ClearDevice();
  gfx::PieSlice(3, 3, 0, 90, 3);
  EXPECT_EQ(Art(0, 0, 7, 7),
            "...FF..\n"
            "...F2F.\n"
            "...F22F\n"
            "...FFFF\n"
            ".......\n"
            ".......\n"
            ".......\n");
}

TEST_F(GraphTest, ArcsLieExactlyOnTheCircle) {
  gfx::SetColour(1);
  gfx::Circle(200, 200, 100);
  const int circle = CountColour(1);
  gfx::SetColour(2);
  for (int a = 0; a < 360; a += 90) gfx::Arc(200, 200, a, a + 90, 100);
  EXPECT_EQ(CountColour(1), 0) << "the quarter arcs leave gaps or stray off the circle";
  EXPECT_EQ(CountColour(2), circle);

  // An arc from 45 to 135 degrees: only the top, ends included; 270..90 wraps past 0.
  gfx::ClearDevice();
  gfx::Arc(200, 200, 45, 135, 100);
  const graph_test::Box top = graph_test::InkBox();
  EXPECT_EQ(top.y1, 100);
  EXPECT_NEAR(top.x1, 200 - 71, 1);
  EXPECT_NEAR(top.x2, 200 + 71, 1);
  EXPECT_NEAR(top.y2, 200 - 71, 1);
  gfx::ClearDevice();
  gfx::Arc(200, 200, 270, 450, 100);
  const graph_test::Box right = graph_test::InkBox();
  EXPECT_GE(right.x1, 199);  // an end may reach one pixel on
  EXPECT_LE(right.x1, 200);
  EXPECT_EQ(right.x2, 300);
  EXPECT_EQ(right.y1, 100);
  EXPECT_EQ(right.y2, 300);
}

TEST_F(GraphTest, FloodFillOfARingStopsAtBothBorders) {
  gfx::SetColour(1);
  gfx::Circle(50, 50, 20);
  gfx::Circle(50, 50, 10);
  gfx::SetFillStyle(gfx::SolidFill, 3);
  gfx::FloodFill(65, 50, 1);
  const platform::Screen& s = platform::TheScreen();
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 110; ++x) {
      const double d = std::hypot(x - 50, y - 50);
      const uint8_t p = platform::LoadPixel(s, x, y);
      if (d > 10.6 && d < 19.4) {
        ASSERT_EQ(p, 3) << x << "," << y;
      }
      if (d < 9.4 || d > 20.6) {
        ASSERT_EQ(p, 0) << x << "," << y;
      }
    }
  // A seed on the border colour fills nothing.
  gfx::SetFillStyle(gfx::SolidFill, 4);
  gfx::FloodFill(70, 50, 1);
  EXPECT_EQ(CountColour(4), 0);
}

TEST_F(GraphTest, FloodFillOfTheWholeScreenAndOfASnake) {
  // A pattern whose colours include the region's own: the fill must still end.
  gfx::SetFillStyle(gfx::InterleaveFill, 2);
  gfx::FloodFill(300, 200, 15);
  EXPECT_EQ(CountColour(2), 640 * 480 / 2);
  EXPECT_EQ(CountColour(0), 640 * 480 / 2);

  // Walls on every odd column, open at the bottom and the top in turn: one region that
  // winds through the whole screen.
  gfx::ClearDevice();
  gfx::SetColour(1);
  for (int x = 1; x < 640; x += 2) {
    if (x % 4 == 1) gfx::Line(x, 0, x, 478);
    else gfx::Line(x, 1, x, 479);
  }
  const int open = CountColour(0);
  gfx::SetFillStyle(gfx::SolidFill, 6);
  gfx::FloodFill(0, 0, 1);
  EXPECT_EQ(CountColour(6), open);
}

TEST_F(GraphTest, FloodFillStaysInTheViewport) {
  gfx::SetViewport(100, 100, 199, 149, true);
  gfx::SetFillStyle(gfx::SolidFill, 5);
  gfx::FloodFill(10, 10, 15);
  EXPECT_EQ(CountColour(5), 100 * 50);
  const graph_test::Box b = graph_test::InkBox();
  EXPECT_EQ(b.x1, 100);
  EXPECT_EQ(b.y2, 149);
  gfx::SetFillStyle(gfx::SolidFill, 6);
  gfx::FloodFill(-1, 10, 15);  // a seed outside the viewport does nothing
  EXPECT_EQ(CountColour(6), 0);
}

// The segments of the test card: a black disc, an arc and a chord in colour 15 over it,
// and a fill beyond the chord that must not leak out of the disc. The chords lie a row
// past the arcs' ends.
TEST_F(GraphTest, SegmentsCutByAChordAreSealedByArcAndLine) {
  struct Case { int start, end, chordY, seedY; } cases[] = {
      {229, 311, 407, 410},  // the yellow segment at the bottom
      {49, 130, 73, 37},     // the white cap at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    gfx::SetFillStyle(gfx::SolidFill, 5);
    gfx::Bar(0, 0, 639, 479);
    gfx::SetColour(0);
    gfx::Circle(320, 240, 220);
    gfx::SetFillStyle(gfx::SolidFill, 0);
    gfx::FloodFill(320, 240, 0);
    gfx::SetColour(15);
    gfx::Arc(320, 240, c.start, c.end, 220);
    gfx::Line(176, c.chordY, 464, c.chordY);
    gfx::SetFillStyle(gfx::SolidFill, 15);
    gfx::FloodFill(320, c.seedY, 15);

    const platform::Screen& s = platform::TheScreen();
    const int inward = c.seedY > c.chordY ? -1 : 1;
    EXPECT_EQ(platform::LoadPixel(s, 320, c.chordY + inward), 0);
    EXPECT_EQ(platform::LoadPixel(s, 320, c.seedY), 15);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (platform::LoadPixel(s, x, y) == 15) {
          const bool beyond = inward < 0 ? y >= c.chordY - 1 : y <= c.chordY + 1;
          ASSERT_TRUE(beyond && std::hypot(x - 320, y - 240) < 221) << x << "," << y;
        }
  }
}

}  // namespace

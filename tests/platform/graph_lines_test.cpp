// Lines, rectangles, bars, viewport clipping, and a random sweep of every drawing
// operation that checks nothing lands outside the viewport.
#include <climits>
#include <random>
#include <vector>

#include "tests/platform/graph_art.h"

namespace {

using graph_test::Art;
using graph_test::GraphTest;

// One line and the picture it must leave. The end points are kept in drawing order, because some
// pairs differ only in direction and must give the same pixels.
struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  const char* art;  // the 6x4 area at the origin
};

TEST_F(GraphTest, LinesIncludeBothEndPoints) {
  // The sloping cases have no ties: from (0,0) to (3,1) the exact heights at x = 1 and 2 are 1/3
  // and 2/3, which round to rows 0 and 1 from either end.
  const LineCase cases[] = {
      {"horizontal", 1, 2, 4, 2, "......\n......\n.FFFF.\n......\n"},
      {"horizontal backwards", 4, 2, 1, 2, "......\n......\n.FFFF.\n......\n"},
      {"vertical upwards", 5, 3, 5, 0, ".....F\n.....F\n.....F\n.....F\n"},
      {"single point", 2, 1, 2, 1, "......\n..F...\n......\n......\n"},
      {"shallow", 0, 0, 3, 1, "FF....\n..FF..\n......\n......\n"},
      {"shallow backwards", 3, 1, 0, 0, "FF....\n..FF..\n......\n......\n"},
      {"steep", 0, 3, 1, 0, ".F....\n.F....\nF.....\nF.....\n"},
      {"diagonal", 0, 0, 3, 3, "F.....\n.F....\n..F...\n...F..\n"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    gfx::ClearDevice();
    gfx::Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Art(0, 0, 6, 4), c.art);
  }
}

TEST_F(GraphTest, LinePatternStartsAtTheFirstPoint) {
  gfx::SetLineStyle(gfx::DottedLn, 0, gfx::NormWidth);
  gfx::Line(0, 0, 15, 0);
  EXPECT_EQ(Art(0, 0, 16, 1), "FF..FF..FF..FF..\n");

  // A user pattern: set bits draw, clear bits leave the pixel alone; drawn from right to
  // left the pattern's first bit lands on the right end.
  gfx::SetLineStyle(gfx::UserBitLn, 0xAAAA, gfx::NormWidth);
  gfx::SetColour(3);
  // The pattern is read from its top bit. 0xAAAA begins 1, 0, so x = 7 is drawn and x = 6 skipped,
  // and so on down to x = 0, which is skipped.
  gfx::Line(7, 1, 0, 1);
  EXPECT_EQ(Art(0, 1, 8, 1), ".3.3.3.3\n");
  gfx::SetColour(2);
  gfx::Line(0, 2, 7, 2);
  gfx::SetLineStyle(gfx::UserBitLn, 0x5555, gfx::NormWidth);
  gfx::SetColour(4);
  // 0x5555 begins with a clear bit, so this pass colours x = 1, 3, 5 and 7, and the 2s of the pass
  // before must survive between them.
  gfx::Line(0, 2, 7, 2);
  EXPECT_EQ(Art(0, 2, 8, 1), "24242424\n");
}

TEST_F(GraphTest, ThickLinesAreThreePixelsAcross) {
  gfx::SetLineStyle(gfx::SolidLn, 0, gfx::ThickWidth);
  gfx::Line(1, 1, 4, 1);
  gfx::Line(7, 0, 7, 2);
  // The extra pixels lie one to each side, so y = 1 covers rows 0 to 2 and x = 7 covers columns 6
  // to 8. The ends are not lengthened: the horizontal line still spans x = 1 to 4.
  EXPECT_EQ(Art(0, 0, 9, 3), ".FFFF.FFF\n.FFFF.FFF\n.FFFF.FFF\n");
}

TEST_F(GraphTest, XorModeDrawsEachPixelOnceAndUndoesItself) {
  gfx::SetFillStyle(gfx::SolidFill, 5);
  gfx::Bar(0, 0, 4, 2);
  gfx::SetWriteMode(gfx::XorPut);
  gfx::SetColour(3);
  gfx::Rectangle(0, 0, 4, 2);  // the corners must not be xored twice
  // 5 xor 3 is 6 on the outline, and 6 xor 3 brings back 5 on the second pass. A corner drawn by
  // two sides would already read 5 here.
  EXPECT_EQ(Art(0, 0, 5, 3), "66666\n65556\n66666\n");
  gfx::Rectangle(0, 0, 4, 2);
  EXPECT_EQ(Art(0, 0, 5, 3), "55555\n55555\n55555\n");
  gfx::Line(0, 1, 4, 1);
  gfx::Line(0, 1, 4, 1);
  EXPECT_EQ(Art(0, 1, 5, 1), "55555\n");
}

TEST_F(GraphTest, BarFillsWithoutOutlineAndBar3DOutlines) {
  gfx::SetColour(4);
  gfx::SetFillStyle(gfx::SolidFill, 2);
  gfx::Bar(4, 3, 1, 1);  // corners in any order
  EXPECT_EQ(Art(0, 0, 6, 5), "......\n.2222.\n.2222.\n.2222.\n......\n");

  gfx::ClearDevice();
  gfx::Bar3D(1, 1, 4, 3, 0, false);
  EXPECT_EQ(Art(0, 0, 6, 5), "......\n.4444.\n.4224.\n.4444.\n......\n");

  gfx::ClearDevice();
  // The depth of 2 moves the back edges two right and two up: front corner (4,3) joins (6,1)
  // through (5,2). The front face alone is filled; top and side show the background.
  gfx::Bar3D(1, 3, 4, 5, 2, true);
  EXPECT_EQ(Art(0, 0, 8, 6),
            "........\n"
            "...4444.\n"
            "..4..44.\n"
            ".4444.4.\n"
            ".42244..\n"
            ".4444...\n");

  gfx::ClearDevice();
  gfx::Bar3D(1, 3, 4, 5, 2, false);  // no top face
  EXPECT_EQ(Art(0, 0, 8, 6),
            "........\n"
            "......4.\n"
            ".....44.\n"
            ".4444.4.\n"
            ".42244..\n"
            ".4444...\n");
}

TEST_F(GraphTest, FillPatternsAreAlignedToTheScreen) {
  gfx::SetFillStyle(gfx::LtSlashFill, 1);
  // The bar starts at x = 3, but row 0 has its ink at x = 7, the pattern's eighth column counted
  // from the screen's edge. Counted from the bar it would be x = 10.
  gfx::Bar(3, 0, 10, 2);
  EXPECT_EQ(Art(0, 0, 12, 3), ".......1....\n......1.....\n.....1......\n");

  const uint8_t user[8] = {0xF0, 0x0F, 0, 0, 0, 0, 0, 0};
  // Clear bits of a fill pattern are painted in the background colour, unlike those of a line
  // pattern, which leave the pixel alone.
  gfx::SetBkColour(9);
  gfx::SetFillPattern(user, 2);
  gfx::Bar(0, 8, 9, 9);  // rows 8 and 9 take pattern rows 0 and 1
  EXPECT_EQ(Art(0, 8, 10, 2), "2222999922\n9999222299\n");
}

TEST_F(GraphTest, ViewportOffsetsAndClips) {
  gfx::SetViewport(2, 1, 5, 3, true);
  gfx::Line(-5, 0, 10, 0);
  gfx::SetFillStyle(gfx::SolidFill, 3);
  gfx::Bar(-1, 1, 1, 9);
  gfx::PutPixel(4, 0, 7);  // outside the viewport: dropped
  EXPECT_EQ(Art(0, 0, 8, 5), "........\n..FFFF..\n..33....\n..33....\n........\n");
  EXPECT_EQ(gfx::GetPixel(0, 0), 15);  // reads are viewport-relative too

  gfx::ClearDevice();
  gfx::SetViewport(2, 1, 5, 3, false);
  // Without clipping the offset still applies: -1 to 1 become screen columns 1 to 3, and column 1
  // lies left of the viewport.
  gfx::Line(-1, 0, 1, 0);
  EXPECT_EQ(Art(0, 1, 8, 1), ".FFF....\n");
}

TEST_F(GraphTest, RandomSweepWritesNothingOutsideTheViewport) {
  std::mt19937 rng(20241);
  // About an eighth of the coordinates are the int extremes, which strain the clipping arithmetic,
  // an eighth range up to 2000 either way, and the rest, -50 to 249, often land in the viewport.
  auto coord = [&]() {
    switch (rng() % 8) {
      case 0: return static_cast<int>(rng() % 2 ? INT_MAX : INT_MIN);
      case 1: return static_cast<int>(rng() % 4000) - 2000;
      default: return static_cast<int>(rng() % 300) - 50;
    }
  };
  std::vector<uint8_t> noise(700);
  platform::Screen& s = platform::TheScreen();
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // Any 16 neighbouring pixels in a row hold 16 different colours, as 7 is odd, so a stray run
    // in one colour cannot blend into the background.
    for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<uint8_t>((i * 7 + i / 640) & 15);
    const int vx = static_cast<int>(rng() % 300), vy = static_cast<int>(rng() % 300);
    gfx::SetViewport(vx, vy, vx + static_cast<int>(rng() % 200), vy + static_cast<int>(rng() % 150), true);
    const gfx::Viewport v = gfx::State().view;
    const std::vector<uint8_t> before = s.pixels;

    gfx::SetColour(static_cast<int>(rng()));
    gfx::SetFillStyle(static_cast<gfx::FillStyle>(rng() % 13), static_cast<int>(rng()));
    gfx::SetLineStyle(static_cast<gfx::LineStyle>(rng() % 5), static_cast<uint16_t>(rng()),
                      rng() % 2 ? gfx::ThickWidth : gfx::NormWidth);
    gfx::SetWriteMode(rng() % 2 ? gfx::XorPut : gfx::CopyPut);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
    const int a = coord(), b = coord(), c = coord(), d = coord();
    switch (rng() % 12) {
      case 0: gfx::Line(a, b, c, d); break;
      case 1: gfx::Rectangle(a, b, c, d); break;
      case 2: gfx::Bar(a, b, c, d); break;
      case 3: gfx::Bar3D(a, b, c, d, static_cast<int>(rng() % 40), rng() % 2); break;
      case 4: gfx::Circle(a, b, static_cast<int>(rng() % 400)); break;
      case 5: gfx::Arc(a, b, c, d, static_cast<int>(rng() % 400)); break;
      case 6: gfx::FillEllipse(a, b, static_cast<int>(rng() % 400), static_cast<int>(rng() % 400)); break;
      case 7: gfx::PieSlice(a, b, c, d, static_cast<int>(rng() % 300)); break;
      case 8: gfx::FloodFill(static_cast<int>(rng() % 200), static_cast<int>(rng() % 150), static_cast<int>(rng())); break;
      case 9: gfx::PutImage(a, b, noise.data(), noise.size(), static_cast<gfx::PutMode>(rng() % 5)); break;
      case 10: gfx::PutPixel(a, b, c); break;
      default:
        gfx::SetTextStyle(static_cast<gfx::Font>(rng() % 5),
                          rng() % 2 ? gfx::VertDir : gfx::HorizDir, static_cast<int>(rng() % 11));
        gfx::SetUserCharSize(static_cast<int>(rng() % 5) + 1, 1, static_cast<int>(rng() % 5) + 1, 2);
        gfx::SetTextJustify(static_cast<gfx::HJustify>(rng() % 3), static_cast<gfx::VJustify>(rng() % 3));
        gfx::OutTextXY(a, b, "Wq\xFE\x01g");
        break;
    }
    // Counting first gives one failure a round instead of one a pixel; the assertion then ends the
    // sweep at the first bad round.
    int outside = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const size_t i = static_cast<size_t>(y) * s.width + x;
        const bool inside = x >= v.x1 && x <= v.x2 && y >= v.y1 && y <= v.y2;
        if (!inside && s.pixels[i] != before[i]) ++outside;
      }
    ASSERT_EQ(outside, 0);
  }
}

}  // namespace

// Text output: the 8x8 font's cell, sizes, PC characters, justification, direction and
// the current position; the stroke fonts' metrics against what they draw.
#include <string>

#include "tests/platform/graph_art.h"

namespace {

using graph_test::Art;
using graph_test::Box;
using graph_test::GraphTest;
using graph_test::InkBox;

constexpr const char* kA =
    "..FFF...\n"
    ".FF.FF..\n"
    "FF...FF.\n"
    "FFFFFFF.\n"
    "FF...FF.\n"
    "FF...FF.\n"
    "FF...FF.\n"
    "........\n";

// Each pixel of an art string as an n x n block.
std::string Magnify(const std::string& art, int n) {
  std::string out, line;
  for (char ch : art) {
    if (ch != '\n') {
      line.append(static_cast<size_t>(n), ch);
      continue;
    }
    for (int i = 0; i < n; ++i) out += line + '\n';
    line.clear();
  }
  return out;
}

TEST_F(GraphTest, BitmapGlyphTopLeftIsAtThePositionAtEverySize) {
  for (int size : {1, 2, 3, 8}) {
    SCOPED_TRACE(size);
    gfx::ClearDevice();
    gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, size);
    gfx::OutTextXY(20, 30, "A");
    EXPECT_EQ(Art(20, 30, 8 * size, 8 * size), Magnify(kA, size));
    const Box b = InkBox();
    EXPECT_EQ(b.x1, 20);
    EXPECT_EQ(b.y1, 30);
    EXPECT_EQ(b.x2, 20 + 7 * size - 1);
  }
}

TEST_F(GraphTest, BitmapTextMetrics) {
  struct Case { int size; const char* text; int width, height; } cases[] = {
      {1, "abc", 24, 8}, {2, "abc", 48, 16}, {10, "abc", 240, 80},
      {1, "", 0, 8}, {gfx::UserCharSize, "abc", 24, 8},  // size 0 means 1 for this font
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, c.size);
    EXPECT_EQ(gfx::TextWidth(c.text), c.width);
    EXPECT_EQ(gfx::TextHeight(c.text), c.height);
  }
}

TEST_F(GraphTest, PcCharactersOfTheWholeByteRange) {
  // 0xFE, the close button's square, is a filled block; control codes and code page 437
  // letters have shapes; 0x00 and the blank have none.
  gfx::OutTextXY(0, 0, "\xFE");
  const Box sq = InkBox();
  ASSERT_FALSE(sq.Empty());
  EXPECT_GE(sq.x2 - sq.x1, 2);
  EXPECT_EQ(graph_test::CountColour(15), (sq.x2 - sq.x1 + 1) * (sq.y2 - sq.y1 + 1));

  struct Case { uint8_t code; bool ink; } cases[] = {
      {0x00, false}, {0x20, false}, {0x01, true}, {0x03, true}, {0x10, true}, {0x1F, true},
      {0x7F, true},  {0x80, true},  {0xA4, true}, {0xDB, true}, {0xEC, true}, {0xF0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    gfx::ClearDevice();
    gfx::OutTextXY(0, 0, std::string(1, static_cast<char>(c.code)));
    EXPECT_EQ(!InkBox().Empty(), c.ink);
  }
}

TEST_F(GraphTest, JustificationPlacesTheCell) {
  // Two full blocks (0xDB) make a 16x8 box whose ink is the box itself.
  struct Case { gfx::HJustify h; gfx::VJustify v; int x1, y1; } cases[] = {
      {gfx::LeftText, gfx::TopText, 100, 100},       {gfx::HCenterText, gfx::TopText, 92, 100},
      {gfx::RightText, gfx::TopText, 84, 100},       {gfx::LeftText, gfx::VCenterText, 100, 96},
      {gfx::LeftText, gfx::BottomText, 100, 93},     {gfx::RightText, gfx::BottomText, 84, 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.h} << "/" << int{c.v});
    gfx::ClearDevice();
    gfx::SetTextJustify(c.h, c.v);
    gfx::OutTextXY(100, 100, "\xDB\xDB");
    const Box b = InkBox();
    EXPECT_EQ(b.x1, c.x1);
    EXPECT_EQ(b.y1, c.y1);
    EXPECT_EQ(b.x2, c.x1 + 15);
    EXPECT_EQ(b.y2, c.y1 + 7);
  }
}

TEST_F(GraphTest, VerticalTextReadsUpwards) {
  gfx::SetTextStyle(gfx::DefaultFont, gfx::VertDir, 1);
  gfx::OutTextXY(100, 100, "\xDB\xDB");
  const Box b = InkBox();
  EXPECT_EQ(b.x1, 100);
  EXPECT_EQ(b.x2, 107);
  EXPECT_EQ(b.y1, 85);
  EXPECT_EQ(b.y2, 100);

  // The glyph turned a quarter turn counter-clockwise: its top faces left.
  gfx::ClearDevice();
  gfx::OutTextXY(20, 30, "A");
  std::string rotated;
  for (int c = 7; c >= 0; --c) {
    for (int r = 0; r < 8; ++r) rotated += kA[r * 9 + c];
    rotated += '\n';
  }
  EXPECT_EQ(Art(20, 23, 8, 8), rotated);
}

TEST_F(GraphTest, OutTextMovesThePositionOnlyWhenLeftJustifiedAndHorizontal) {
  struct Case { gfx::HJustify h; gfx::TextDir dir; int x; } cases[] = {
      {gfx::LeftText, gfx::HorizDir, 74}, {gfx::HCenterText, gfx::HorizDir, 50},
      {gfx::RightText, gfx::HorizDir, 50}, {gfx::LeftText, gfx::VertDir, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.h} << "/" << int{c.dir});
    gfx::SetTextStyle(gfx::DefaultFont, c.dir, 1);
    gfx::SetTextJustify(c.h, gfx::TopText);
    gfx::MoveTo(50, 60);
    gfx::OutText("abc");
    EXPECT_EQ(gfx::GetX(), c.x);
    EXPECT_EQ(gfx::GetY(), 60);
  }
}

TEST_F(GraphTest, StrokeTextLiesInsideTheBoxItsMetricsGive) {
  const gfx::Font fonts[] = {gfx::TriplexFont, gfx::SmallFont, gfx::SansSerifFont, gfx::GothicFont};
  for (gfx::Font f : fonts) {
    for (int size : {1, 4, 7, gfx::UserCharSize}) {
      SCOPED_TRACE(testing::Message() << "font " << int{f} << " size " << size);
      gfx::ClearDevice();
      gfx::SetTextStyle(f, gfx::HorizDir, size);
      gfx::SetUserCharSize(3, 2, 5, 4);
      gfx::SetTextJustify(gfx::LeftText, gfx::TopText);
      const std::string text = "HWMH";
      const int w = gfx::TextWidth(text), h = gfx::TextHeight(text);
      gfx::OutTextXY(40, 100, text);
      const Box b = InkBox();
      ASSERT_FALSE(b.Empty());
      // The ink starts and ends within the advances; the side bearings are small.
      EXPECT_GE(b.x1, 40);
      EXPECT_LE(b.x2, 40 + w - 1);
      EXPECT_LE(b.x1 - 40 + (40 + w - 1 - b.x2), w / 4);
      // Capitals stand on the baseline at the box's bottom, below its top.
      EXPECT_GT(b.y1, 100);
      EXPECT_NEAR(b.y2, 100 + h, 1);

      // Centred both ways, the ink is centred on the point.
      gfx::ClearDevice();
      gfx::SetTextJustify(gfx::HCenterText, gfx::VCenterText);
      gfx::OutTextXY(320, 240, text);
      const Box c = InkBox();
      EXPECT_NEAR((c.x1 + c.x2) / 2.0, 320, 1 + w / 20.0);
      EXPECT_LE(c.y1 - (240 - h / 2), h);
      EXPECT_NEAR(c.y2, 240 - h / 2 + h, 1);
    }
  }
}

TEST_F(GraphTest, StrokeSizesAndCharactersOutsideTheFont) {
  gfx::SetTextStyle(gfx::TriplexFont, gfx::HorizDir, 4);
  EXPECT_EQ(gfx::TextHeight("H"), 27);
  gfx::OutTextXY(100, 100, "H");
  const Box h4 = InkBox();
  EXPECT_NEAR(h4.y2 - h4.y1 + 1, 22, 1);  // capitals of 21 units at one pixel a unit

  gfx::SetTextStyle(gfx::TriplexFont, gfx::HorizDir, 8);
  EXPECT_EQ(gfx::TextHeight("H"), 68);  // 27 units at 5/2

  // Bytes the font has no glyph for draw nothing and advance like a blank.
  gfx::ClearDevice();
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, 4);
  EXPECT_EQ(gfx::TextWidth("\x86\x01"), 2 * gfx::TextWidth(" "));
  gfx::OutTextXY(100, 100, "\x86\x01");
  EXPECT_TRUE(InkBox().Empty());
  gfx::MoveTo(0, 0);
  gfx::OutText("\x86");
  EXPECT_EQ(gfx::GetX(), gfx::TextWidth(" "));
}

// The test card's texts: clock digits captured from (0,6)-(17,28) after drawing at
// (10,0), and the two captions inside their black boxes.
TEST_F(GraphTest, TestCardTextsFitTheirBoxes) {
  gfx::SetUserCharSize(7, 6, 1, 1);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  gfx::SetTextJustify(gfx::HCenterText, gfx::TopText);
  for (char d = '0'; d <= '9'; ++d) {
    SCOPED_TRACE(d);
    gfx::ClearDevice();
    gfx::OutTextXY(10, 0, std::string(1, d));
    const Box b = InkBox();
    EXPECT_GE(b.x1, 0);
    EXPECT_LE(b.x2, 17);
    EXPECT_GE(b.y1, 6);
    EXPECT_LE(b.y2, 28);
  }

  gfx::ClearDevice();
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, 4);
  gfx::OutTextXY(320, 37, " TVP 1 ");
  Box b = InkBox();
  EXPECT_TRUE(b.x1 >= 246 && b.x2 <= 393 && b.y1 >= 37 && b.y2 <= 73);

  gfx::ClearDevice();
  gfx::SetUserCharSize(5, 3, 5, 4);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  gfx::SetTextJustify(gfx::HCenterText, gfx::VCenterText);
  gfx::OutTextXY(320, 385, "  T V  ");
  b = InkBox();
  EXPECT_TRUE(b.x1 >= 209 && b.x2 <= 430 && b.y1 >= 370 && b.y2 <= 406);
}

}  // namespace

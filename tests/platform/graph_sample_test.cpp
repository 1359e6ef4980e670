// A sample page of everything the graphics layer draws, written as a PNG to look at:
//   build/tests/test_platform --gtest_also_run_disabled_tests --gtest_filter='*SamplePage*'
// writes graph_sample.png in the build folder. It checks nothing; it is for the eye.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/graph_art.h"

namespace {

// Turns the screen into packed red, green and blue values and writes them as 8-bit RGB rows. False
// means the file did not open or did not close properly; closing counts because buffered bytes may
// reach the disk only then.
bool WritePng(const char* path, const platform::Screen& s) {
  std::vector<uint32_t> rgb;
  platform::RenderRgb(s, rgb);
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(static_cast<size_t>(s.width) * 3);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const uint32_t p = rgb[static_cast<size_t>(y) * s.width + x];
      row[3 * x] = static_cast<uint8_t>(p >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

using graph_test::GraphTest;

TEST_F(GraphTest, DISABLED_SamplePage) {
  gfx::SetFillStyle(gfx::SolidFill, 9);
  gfx::Bar(0, 0, 639, 479);
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 4);
  // The shadow goes first, three pixels right and down, so that the letters in colour 15 cover it.
  gfx::SetColour(0);
  gfx::OutTextXY(13, 13, "Tekst 8x8");
  gfx::SetColour(15);
  gfx::OutTextXY(10, 10, "Tekst 8x8");

  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  for (int row = 0; row < 8; ++row) {
    std::string line;
    // The rows run through all 256 byte values, 32 a row; row 4, column 1 is 129. A std::string
    // can hold the zero byte that starts row 0.
    for (int c = 0; c < 32; ++c) line += static_cast<char>(row * 32 + c);
    gfx::OutTextXY(10, 50 + 10 * row, line);
  }

  const gfx::Font faces[] = {gfx::TriplexFont, gfx::GothicFont, gfx::SansSerifFont, gfx::SmallFont};
  int y = 135;
  for (gfx::Font f : faces) {
    gfx::SetTextStyle(f, gfx::HorizDir, 4);
    gfx::SetColour(14);
    gfx::OutTextXY(10, y, "Program edukacyjny TVP 1 Qgjy");
    gfx::SetColour(15);
    // The frame is the box the metrics promise, to compare with the ink; the -1 is there because
    // both corners are drawn.
    gfx::Rectangle(10, y, 10 + gfx::TextWidth("Program edukacyjny TVP 1 Qgjy") - 1,
                   y + gfx::TextHeight("P") - 1);
    y += gfx::TextHeight("P") + 6;
  }
  gfx::SetTextStyle(gfx::TriplexFont, gfx::VertDir, 2);
  gfx::OutTextXY(600, 300, "Pionowo");
  gfx::SetTextStyle(gfx::DefaultFont, gfx::VertDir, 1);
  gfx::OutTextXY(625, 300, "Pionowo");

  for (int i = 0; i < 13; ++i) {
    gfx::SetFillStyle(static_cast<gfx::FillStyle>(i), 1 + i % 15);
    gfx::SetColour(15);
    // Fronts start 36 apart and end 28 further on, so with depth 6 a bar from x = 10 reaches 44
    // and stops short of the next at 46.
    gfx::Bar3D(10 + 36 * i, 280, 38 + 36 * i, 310, i % 3 == 0 ? 0 : 6, i % 2);
  }

  gfx::SetColour(0);
  gfx::Circle(120, 400, 70);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::FloodFill(120, 400, 0);
  gfx::SetColour(15);
  gfx::Arc(120, 400, 229, 311, 70);
  // The chord joins the arc's ends: 70 cos 49 is about 46 and 70 sin 49 about 53, giving (74,453)
  // and (166,453). A gap would let the fill below run out over the disc.
  gfx::Line(74, 453, 166, 453);
  gfx::SetFillStyle(gfx::SolidFill, 14);
  gfx::FloodFill(120, 460, 15);
  gfx::SetFillStyle(gfx::HatchFill, 12);
  gfx::FillEllipse(300, 400, 90, 40);
  gfx::SetFillStyle(gfx::SolidFill, 10);
  gfx::PieSlice(470, 400, 30, 300, 60);
  gfx::SetLineStyle(gfx::DottedLn, 0, gfx::NormWidth);
  gfx::Line(200, 460, 560, 460);
  gfx::SetLineStyle(gfx::CenterLn, 0, gfx::ThickWidth);
  gfx::Line(200, 470, 560, 470);

  EXPECT_TRUE(WritePng(TVT_BINARY_DIR "/graph_sample.png", platform::TheScreen()));
}

}  // namespace

namespace {

// Half the disc's width at row y, for radius 220 about row 240: y = 370 gives sqrt(48400 - 16900),
// rounded to 177. y must lie in 20 to 460, or the root's argument is negative.
int HalfWidth(int y) {
  return static_cast<int>(std::lround(std::sqrt(220.0 * 220 - (240.0 - y) * (240 - y))));
}

// Leaves its colour and line style set, so plain lines drawn afterwards take the last pattern.
// Pixels under clear bits stay as they were, which lets a second call overlay the first.
void Row(int x1, int x2, int y, int colour, uint16_t pattern) {
  gfx::SetColour(colour);
  gfx::SetLineStyle(gfx::UserBitLn, pattern, gfx::NormWidth);
  gfx::Line(x1, y, x2, y);
}

// The test card's drawing steps, to see the circles, arcs, fills and stroke text together.
TEST_F(GraphTest, DISABLED_SampleTestCard) {
  platform::Screen& s = platform::TheScreen();
  const uint8_t rgb[16][3] = {{0, 0, 0}, {7, 7, 7}, {14, 14, 14}, {21, 21, 21}, {28, 28, 28},
                              {35, 35, 35}, {42, 42, 42}, {49, 49, 49}, {56, 56, 56},
                              {63, 63, 63}, {63, 21, 21}, {21, 63, 21}, {21, 21, 63},
                              {21, 63, 63}, {63, 21, 63}, {46, 46, 0}};
  for (int i = 0; i < 16; ++i) {
    s.palette[i] = static_cast<uint8_t>(i);
    s.dac[i] = {rgb[i][0], rgb[i][1], rgb[i][2]};
  }
  // The top bit falls on a span's first pixel, so the columns hit depend on where it starts: kOdd
  // from 43 hits 43, 45 and on, but from 172 it hits 172, 174 and on.
  constexpr uint16_t kSolid = 0xFFFF, kOdd = 0xAAAA, kEven = 0x5555;
  gfx::SetFillStyle(gfx::SolidFill, 5);
  gfx::Bar(5, 0, 634, 479);
  gfx::SetColour(9);
  for (int i = 0; i <= 17; ++i) gfx::Line(5 + 37 * i, 0, 5 + 37 * i, 479);
  // Row 37 * 13 = 481 is below the screen, so the bottom edge is drawn by itself at 479.
  for (int j = 0; j <= 13; ++j) gfx::Line(5, 37 * j, 634, 37 * j);
  gfx::Line(5, 479, 634, 479);
  for (int y = 38; y <= 239; ++y) { Row(43, 78, y, 11, kSolid); Row(561, 596, y, 11, kSolid); }
  for (int r = 38; r <= 238; r += 2) {
    // The solid rows must come first, as they show between the dots: from x = 43, row 38 becomes
    // 0, 11, 0, 11 and row 39 becomes 11, 12, 11, 12.
    Row(43, 78, r, 0, kOdd); Row(43, 78, r + 1, 12, kEven);
    Row(561, 596, r, 10, kOdd); Row(561, 596, r + 1, 0, kEven);
  }
  for (int y = 240; y <= 443; ++y) { Row(43, 78, y, 10, kSolid); Row(561, 596, y, 12, kSolid); }
  for (int r = 240; r <= 442; r += 2) {
    Row(43, 78, r, 14, kOdd); Row(43, 78, r + 1, 0, kEven);
    Row(561, 596, r, 14, kOdd); Row(561, 596, r + 1, 13, kEven);
  }
  gfx::SetColour(0);
  // The last Row left a broken pattern; with it the chord below would have gaps and the segment's
  // fill would leak through.
  gfx::SetLineStyle(gfx::SolidLn, 0, gfx::NormWidth);
  gfx::Circle(320, 240, 220);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::FloodFill(320, 240, 0);
  gfx::SetColour(15);
  gfx::Arc(320, 240, 229, 311, 220);
  gfx::Line(176, 407, 464, 407);
  gfx::SetFillStyle(gfx::SolidFill, 15);
  gfx::FloodFill(320, 410, 15);
  for (int y = 407; y <= 459; ++y) { Row(301, 337, y, 0, kSolid); Row(301, 337, y, 10, y % 2 ? kOdd : kEven); }
  for (int y = 370; y <= 406; ++y) Row(319 - HalfWidth(y), 320 + HalfWidth(y), y, 9, kSolid);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Bar(209, 370, 430, 406);
  gfx::SetColour(9);
  gfx::SetUserCharSize(5, 3, 5, 4);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  gfx::SetTextJustify(gfx::HCenterText, gfx::VCenterText);
  gfx::OutTextXY(320, 385, "  T V  ");
  for (int y = 333; y <= 369; ++y) Row(320 + HalfWidth(y), 463, y, 9, kSolid);
  for (int i = 0; i <= 7; ++i)
    for (int y = 333; y <= 369; ++y) Row(167 + 37 * i, 204 + 37 * i, y, i + 1, kSolid);
  for (int y = 148; y <= 221; ++y) Row(320 - HalfWidth(y), 171, y, 15, kSolid);
  for (int y = 148; y <= 221; ++y) {
    // The pattern flips from row to row, making a checkerboard with the disc's colour 0. The bands
    // start at even x, 74 apart, so it runs on across their seams.
    const uint16_t p = y % 2 ? kOdd : kEven;
    Row(468, 320 + HalfWidth(y), y, 12, p);
    Row(172, 245, y, 13, p);
    Row(246, 319, y, 11, p);
    Row(320, 393, y, 14, p);
    Row(394, 468, y, 10, p);
  }
  for (int y = 185; y <= 295; ++y) Row(301, 337, y, 0, kSolid);
  gfx::SetColour(9);
  gfx::Line(100, 240, 540, 240);
  gfx::Line(320, 185, 320, 295);
  for (int j = 0; j <= 11; ++j) gfx::Line(116 + 37 * j, 222, 116 + 37 * j, 258);
  for (int y = 111; y <= 147; ++y) {
    // Keeps the left bar inside the disc: at y = 111 the edge is 320 - 178 = 142, while at y = 147
    // it is 121 and 139 wins.
    Row(std::max(320 - HalfWidth(y), 139), 165, y, 7, kSolid);
    for (int j = 0; j <= 5; ++j) Row(191 + 52 * j, 217 + 52 * j, y, 7, kSolid);
    // Above row 118 the disc's edge is left of 503, and a line to it would run backwards, out of
    // the bar.
    if (320 + HalfWidth(y) >= 503) Row(503, 320 + HalfWidth(y), y, 7, kSolid);
  }
  gfx::SetColour(9);
  gfx::SetFillStyle(gfx::SolidFill, 9);
  gfx::Rectangle(209, 74, 430, 110);
  gfx::FloodFill(210, 75, 9);
  gfx::SetColour(0);
  gfx::Line(227, 74, 227, 110);
  gfx::Line(228, 74, 228, 110);
  gfx::SetColour(9);
  gfx::Arc(320, 240, 49, 130, 220);
  gfx::Line(176, 73, 464, 73);
  gfx::FloodFill(320, 37, 9);
  gfx::Line(175, 74, 465, 74);
  gfx::SetColour(0);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Rectangle(246, 37, 393, 73);
  gfx::FloodFill(247, 38, 0);
  gfx::SetColour(9);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, 4);
  gfx::SetTextJustify(gfx::HCenterText, gfx::TopText);
  gfx::OutTextXY(320, 37, " TVP 1 ");
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Bar(355, 222, 509, 258);
  gfx::SetUserCharSize(7, 6, 1, 1);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  // Centring and colour 9 carry over from the caption, so each x is a digit's middle: 20 apart in
  // a pair, 48 from pair to pair.
  gfx::OutTextXY(369, 222, "1");
  gfx::OutTextXY(389, 222, "2");
  gfx::OutTextXY(417, 222, "3");
  gfx::OutTextXY(437, 222, "4");
  gfx::OutTextXY(465, 222, "5");
  gfx::OutTextXY(485, 222, "6");
  EXPECT_TRUE(WritePng(TVT_BINARY_DIR "/graph_testcard.png", s));
}

}  // namespace

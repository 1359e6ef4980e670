// A sample page of everything the graphics layer draws, written as a PNG to look at:
//   build/tests/test_platform --gtest_also_run_disabled_tests --gtest_filter='*SamplePage*'
// writes graph_sample.png in the build folder. It checks nothing; it is for the eye.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/platform/graph_art.h"

namespace {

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
  gfx::SetColour(0);
  gfx::OutTextXY(13, 13, "Tekst 8x8");
  gfx::SetColour(15);
  gfx::OutTextXY(10, 10, "Tekst 8x8");

  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  for (int row = 0; row < 8; ++row) {
    std::string line;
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
    gfx::Bar3D(10 + 36 * i, 280, 38 + 36 * i, 310, i % 3 == 0 ? 0 : 6, i % 2);
  }

  gfx::SetColour(0);
  gfx::Circle(120, 400, 70);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::FloodFill(120, 400, 0);
  gfx::SetColour(15);
  gfx::Arc(120, 400, 229, 311, 70);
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

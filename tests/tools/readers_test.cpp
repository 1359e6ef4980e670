// What tvtool writes, read by the program's own readers: TV.GRS through DecodeIcon and
// DecodeInfoPicture, EXTFONT1.BVF through DecodeBitmapFont and UnpackGlyph, CGV through
// DecodePicture, TV.MNU through the graphics layer's PutImage. Each block is compiled
// when the program's reader is part of the tree.
#include <gtest/gtest.h>

#include <random>

#include "tools/tvtool/bvf.h"
#include "tools/tvtool/cgv.h"
#include "tools/tvtool/grs.h"
#include "tools/tvtool/image.h"
#include "tools/tvtool/psf.h"

#if __has_include("tvtutor/toolkit/icons.h")
#include "tvtutor/toolkit/icons.h"
#define TVT_HAVE_ICONS 1
#endif
#if __has_include("tvtutor/toolkit/bitmap_font.h")
#include "tvtutor/toolkit/bitmap_font.h"
#define TVT_HAVE_FONT 1
#endif
#if __has_include("tvtutor/toolkit/picture.h")
#include "tvtutor/toolkit/picture.h"
#define TVT_HAVE_PICTURE 1
#endif
#if defined(TVT_HAVE_GRAPH)
#include "platform/graph.h"
#include "platform/screen.h"
#endif

namespace tvtool {
namespace {

[[maybe_unused]] const std::string kContent = std::string(TVT_SOURCE_DIR) + "/content";

#if defined(TVT_HAVE_ICONS)
TEST(ProgramReaders, IconFile) {
  GrsContent content;
  std::vector<std::string> errors;
  ASSERT_TRUE(ReadGrsSources(kContent + "/icons", content, errors));
  const std::vector<uint8_t> file = EncodeGrs(content);
  for (int n = 0; n <= int(content.icons.size()); ++n) {
    SCOPED_TRACE(n);
    tvt::Icon icon;
    ASSERT_EQ(tvt::DecodeIcon(file, n, icon), tvt::GrsStatus::Ok);
    const IconBits& bits = content.icons[size_t(n == 0 ? 0 : n - 1)];
    for (int col = 1; col <= 32; ++col)
      for (int row = 1; row <= 32; ++row)
        ASSERT_EQ(icon.At(col, row), IconPixel(bits, col - 1, row - 1)) << col << "," << row;
  }
  std::array<uint8_t, tvt::kInfoPictureBytes> info{};
  ASSERT_EQ(tvt::DecodeInfoPicture(file, info), tvt::GrsStatus::Ok);
  std::vector<uint8_t> want = EncodeSavedImage(content.info);
  EXPECT_TRUE(std::equal(info.begin(), info.end(), want.begin(), want.end()));
}
#endif

#if defined(TVT_HAVE_FONT)
TEST(ProgramReaders, PackedGlyphs) {
  std::mt19937 rng(11);
  std::vector<std::vector<uint8_t>> inputs = {std::vector<uint8_t>(16, 0), {7, 7, 7, 1, 2, 7, 7, 7}};
  // Thirteen literals put the next flag word inside the copy's length bits.
  std::vector<uint8_t> midLength;
  for (uint8_t b = 1; b <= 13; ++b) midLength.push_back(b);
  for (uint8_t b = 1; b <= 7; ++b) midLength.push_back(b);
  inputs.push_back(midLength);
  for (int k = 0; k < 200; ++k) {  // short alphabets give long copies at every bit phase
    std::vector<uint8_t> v(1 + rng() % 313);
    for (uint8_t& b : v) b = uint8_t(rng() % (1 + k % 4));
    inputs.push_back(v);
  }
  for (const std::vector<uint8_t>& in : inputs) {
    SCOPED_TRACE(in.size());
    std::vector<uint8_t> packed = PackGlyph(in);
    std::vector<uint8_t> out(in.size() + 1, 0xEE);
    ASSERT_TRUE(tvt::UnpackGlyph(packed, in.size(), out.data()));
    EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin()));
    EXPECT_EQ(out.back(), 0xEE);
  }
}

TEST(ProgramReaders, BitmapFont) {
  std::vector<uint8_t> psfBytes;
  ASSERT_TRUE(ReadWholeFile("/usr/share/consolefonts/Lat2-VGA16.psf.gz", psfBytes));
  PsfFont psf;
  ASSERT_TRUE(DecodePsf(psfBytes, psf, nullptr));
  BvfFont ours = BitmapFontFromPsf(psf, "8x16");
  tvt::BitmapFont font;
  ASSERT_TRUE(tvt::DecodeBitmapFont(EncodeBvf(ours), font));
  EXPECT_EQ(font.CellWidth, 8);
  EXPECT_EQ(font.CellHeight, 16);
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    ASSERT_EQ(font.GlyphTable[code] != nullptr, ours.glyphs[code].has_value());
    if (ours.glyphs[code])
      EXPECT_TRUE(std::equal(ours.glyphs[code]->begin(), ours.glyphs[code]->end(),
                             font.GlyphTable[code]->begin()));
  }
}
#endif

#if defined(TVT_HAVE_PICTURE)
TEST(ProgramReaders, Pictures) {
  std::string title;
  ASSERT_TRUE(ReadTextFile(kContent + "/pictures/RESOURC5.cgvs", title));
  const std::string sources[] = {
      title,
      "polyline 0 0 10 -10 20 0\npoint -5 300\n"
      "hotarea 1 2 30 40 \"Łódź\" \"druga linia\" \"\" \"x\\\"y\"\nhotarea -1 -2 3 4\n",
      "# empty\n",
  };
  for (const std::string& source : sources) {
    SCOPED_TRACE(source.substr(0, 40));
    Diag diag("t.cgvs");
    CgvPicture p;
    ASSERT_TRUE(CompileCgvSource(source, diag, p)) << diag.First();
    tvt::PictureData d;
    tvt::DecodePicture(EncodeCgv(p), d);
    EXPECT_TRUE(d.segmentsComplete);
    EXPECT_TRUE(d.hotAreasComplete);
    ASSERT_EQ(d.segments.size(), p.segments.size());
    for (size_t i = 0; i < p.segments.size(); ++i) {
      EXPECT_EQ(d.segments[i].x1, p.segments[i].x1);
      EXPECT_EQ(d.segments[i].y1, p.segments[i].y1);
      EXPECT_EQ(d.segments[i].x2, p.segments[i].x2);
      EXPECT_EQ(d.segments[i].y2, p.segments[i].y2);
    }
    ASSERT_EQ(d.points.size(), p.points.size());
    for (size_t i = 0; i < p.points.size(); ++i) {
      EXPECT_EQ(d.points[i].x, p.points[i].x);
      EXPECT_EQ(d.points[i].y, p.points[i].y);
    }
    ASSERT_EQ(d.hotAreas.size(), p.areas.size());
    for (size_t i = 0; i < p.areas.size(); ++i) {
      EXPECT_EQ(d.hotAreas[i].AreaX1, p.areas[i].x1);
      EXPECT_EQ(d.hotAreas[i].AreaX2, p.areas[i].x2);
      EXPECT_EQ(d.hotAreas[i].AreaY1, p.areas[i].y1);
      EXPECT_EQ(d.hotAreas[i].AreaY2, p.areas[i].y2);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(d.hotAreas[i].Line(k), p.areas[i].lines[size_t(k)]);
    }
  }
}
#endif

#if defined(TVT_HAVE_GRAPH)
TEST(ProgramReaders, MenuImageThroughPutImage) {
  std::vector<uint8_t> png;
  ASSERT_TRUE(ReadWholeFile(kContent + "/art/menu.png", png));
  RgbImage rgb;
  ASSERT_TRUE(DecodePng(png, rgb, nullptr));
  Image16 menu = ReduceToStandardColours(rgb, false);
  std::vector<uint8_t> mnu = EncodeSavedImage(menu);
  platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  ASSERT_EQ(gfx::ImageSize(0, 300, 639, 479), mnu.size());
  gfx::PutImage(0, 300, mnu.data(), mnu.size(), gfx::CopyPut);
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(gfx::GetPixel(x, 300 + y), menu.At(x, y)) << x << "," << y;
}
#endif

}  // namespace
}  // namespace tvtool

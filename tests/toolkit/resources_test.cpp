// The readers of TV.GRS, EXTFONT1.BVF and CGV pictures, from bytes built in the tests.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/toolkit/fixture.h"
#include "tvtutor/engine/page_tools.h"
#include "tvtutor/toolkit/icons.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// ---- TV.GRS ----------------------------------------------------------------------------

Bytes GrsFile(int icons, bool withPicture) {
  Bytes f(tvt::kGrsSignature.begin(), tvt::kGrsSignature.end());
  for (int i = 0; i < icons; ++i) {
    Bytes icon(128, 0);
    icon[0] = static_cast<uint8_t>(i + 1);  // icon n: byte n in the first row
    f.insert(f.end(), icon.begin(), icon.end());
  }
  if (withPicture) {
    Bytes pic(tvt::kInfoPictureBytes, 0);
    pic[0] = 32;
    pic[2] = 32;
    pic[665] = 0xAB;
    f.insert(f.end(), pic.begin(), pic.end());
  }
  return f;
}

TEST(IconFile, IconsAndPicture) {
  const Bytes f = GrsFile(18, true);
  tvt::Icon one, zero;
  ASSERT_EQ(tvt::DecodeIcon(f, 1, one), tvt::GrsStatus::Ok);
  ASSERT_EQ(tvt::DecodeIcon(f, 0, zero), tvt::GrsStatus::Ok);
  EXPECT_EQ(one.pixels, zero.pixels);            // 0 reads like 1
  EXPECT_TRUE(one.At(1, 1));                     // byte 01: only the top-left pixel
  int set = 0;
  for (uint8_t p : one.pixels) set += p;
  EXPECT_EQ(set, 1);
  tvt::Icon three;
  tvt::DecodeIcon(f, 3, three);                  // byte 03: the two leftmost pixels
  EXPECT_TRUE(three.At(1, 1) && three.At(2, 1) && !three.At(3, 1));
  std::array<uint8_t, tvt::kInfoPictureBytes> pic{};
  ASSERT_EQ(tvt::DecodeInfoPicture(f, pic), tvt::GrsStatus::Ok);
  EXPECT_EQ(pic[665], 0xAB);                     // taken from the end of the file
}

TEST(IconFile, OnlySignatureAndPicture) {
  const Bytes f = GrsFile(0, true);
  std::array<uint8_t, tvt::kInfoPictureBytes> pic{};
  EXPECT_EQ(tvt::DecodeInfoPicture(f, pic), tvt::GrsStatus::Ok);
  tvt::Icon icon;
  // The picture's own bytes are icons 1..5; icon 6 lies beyond the data.
  EXPECT_EQ(tvt::DecodeIcon(f, 6, icon), tvt::GrsStatus::BadFormat);
}

TEST(IconFile, ForeignOrShort) {
  Bytes f = GrsFile(2, true);
  f[10] = 'x';
  tvt::Icon icon;
  std::array<uint8_t, tvt::kInfoPictureBytes> pic{};
  EXPECT_EQ(tvt::DecodeIcon(f, 1, icon), tvt::GrsStatus::BadFormat);
  EXPECT_EQ(tvt::DecodeInfoPicture(f, pic), tvt::GrsStatus::BadFormat);
  const Bytes shortFile(tvt::kGrsSignature.begin(), tvt::kGrsSignature.end() - 1);
  EXPECT_EQ(tvt::DecodeIcon(shortFile, 1, icon), tvt::GrsStatus::BadFormat);
  EXPECT_EQ(tvt::DecodeInfoPicture(GrsFile(3, false), pic), tvt::GrsStatus::BadFormat);
}

class IconDraw : public ScreenTest {};

TEST_F(IconDraw, ShadowedIcon) {
  tvt::Icon icon;
  icon.pixels[0] = 1;             // (col 1, row 1)
  icon.pixels[31 * 32 + 31] = 1;  // (col 32, row 32)
  tvt::DrawIcon(100, 50, icon, 0 + 8);
  tvt::DrawIcon(98, 48, icon, 15);
  EXPECT_EQ(Px(101, 51), 8);
  EXPECT_EQ(Px(99, 49), 15);
  EXPECT_EQ(Px(130, 80), 15);
  EXPECT_EQ(Px(132, 82), 8);
  EXPECT_EQ(Px(100, 50), 0);      // the icon starts at x + 1, y + 1
}

// ---- EXTFONT1.BVF ----------------------------------------------------------------------

struct Glyph { int code; Bytes stored; int unpacked; };

Bytes FontFile(int cw, int ch, const std::vector<Glyph>& glyphs, int badCodeAt = -1) {
  Bytes f(tvt::kBvfSignature.begin(), tvt::kBvfSignature.end());
  f.push_back(3);
  f.insert(f.end(), {'a', 'b', 'c'});
  f.push_back(static_cast<uint8_t>(cw));
  f.push_back(static_cast<uint8_t>(ch));
  f.push_back(0);
  for (int code = 0; code < 256; ++code) {
    f.push_back(static_cast<uint8_t>(code == badCodeAt ? code + 1 : code));
    const Glyph* g = nullptr;
    for (const Glyph& x : glyphs)
      if (x.code == code) g = &x;
    if (!g) {
      f.push_back(0);
      continue;
    }
    f.push_back(1);
    Put16(f, static_cast<int>(g->stored.size()));
    Put16(f, g->unpacked);
    f.insert(f.end(), g->stored.begin(), g->stored.end());
  }
  return f;
}

TEST(UnpackGlyph, LiteralsAndCopies) {
  // Flags 0100 0000...: literal 'A', then a copy: bits 000 -> length 2, d = 255 -> distance 1.
  const Bytes in = {0x00, 0x40, 'A', 0xFF};
  uint8_t out[3] = {};
  ASSERT_TRUE(tvt::UnpackGlyph(in, 3, out));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 3), "AAA");
}

TEST(UnpackGlyph, FlagWordRunsOutInsideALength) {
  // 14 literals use bits 15..2; bit 1 starts a copy, bit 0 is its first length bit (1);
  // the next flag word is read at once, before the remaining length bits and the distance.
  Bytes in = {0x03, 0x00};                 // flags: 0000 0000 0000 0011
  for (int i = 0; i < 14; ++i) in.push_back(static_cast<uint8_t>('a' + i));
  in.insert(in.end(), {0x00, 0x80});       // next flags: b1 = 1, b0 = 0
  in.push_back(256 - 14);                  // distance 14: back to 'a'
  uint8_t out[22] = {};
  ASSERT_TRUE(tvt::UnpackGlyph(in, 22, out));
  // b2 = 1, b1 = 1, b0 = 0: length 4 + 2 + 0 + 2 = 8.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 22), "abcdefghijklmnabcdefgh");
}

TEST(UnpackGlyph, RejectsBadInput) {
  uint8_t out[8];
  EXPECT_FALSE(tvt::UnpackGlyph(Bytes{0x80, 0x00, 0xFF}, 4, out));  // copy before the start
  EXPECT_FALSE(tvt::UnpackGlyph(Bytes{0x00, 0x00, 'A'}, 4, out));   // input ends early
}

TEST(BitmapFont, DecodeAndReject) {
  tvt::BitmapFont f;
  const Bytes a = {0xFF, 0x81};  // plain glyph (S == U)
  ASSERT_TRUE(tvt::DecodeBitmapFont(FontFile(8, 2, {{'A', a, 2}}), f));
  EXPECT_EQ(f.CellWidth, 8);
  ASSERT_TRUE(f.GlyphTable['A']);
  EXPECT_EQ((*f.GlyphTable['A'])[1], 0x81);
  EXPECT_FALSE(f.GlyphTable['B']);

  struct Bad { const char* what; Bytes file; };
  Bytes wrongSig = FontFile(8, 2, {});
  wrongSig[0] = 'r';
  Bytes cut = FontFile(8, 2, {{'A', a, 2}});
  cut.resize(cut.size() - 300);
  const Bad bad[] = {
      {"signature", wrongSig},
      {"code sequence", FontFile(8, 2, {}, 77)},
      {"truncated", cut},
      {"cell too wide", FontFile(51, 8, {})},
      {"cell of zero", FontFile(0, 8, {})},
      {"unpacked too large", FontFile(8, 8, {{'A', Bytes(314, 0), 314}})},
      {"unpackable", FontFile(8, 8, {{'A', Bytes{0x80, 0x00, 0xFF}, 4}})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    tvt::BitmapFont g;
    EXPECT_FALSE(tvt::DecodeBitmapFont(b.file, g));
  }
}

class BitmapText : public ScreenTest {
 protected:
  void LoadSquareFont() {
    // 16 x 16 cells; 'A' fully set, 'B' absent.
    tvt::BitmapFont& f = tvt::Font();
    f.CellWidth = 16;
    f.CellHeight = 16;
    f.GlyphTable['A'] = std::make_unique<tvt::GlyphBits>();
    f.GlyphTable['A']->fill(0);
    std::memset(f.GlyphTable['A']->data(), 0xFF, 32);
    f.FontLoaded = true;
  }
};

TEST_F(BitmapText, CutsAtTheRightEdge) {
  LoadSquareFont();
  tvt::DrawBitmapText(600, 10, 14, "AAAA");
  EXPECT_EQ(Px(600, 10), 14);
  EXPECT_EQ(Px(631, 25), 14);   // the second character
  EXPECT_EQ(Px(632, 10), 0);    // no third: 632 + 16 > 639
  EXPECT_EQ(CountColour(14), 2 * 256);
  SetUp();
  LoadSquareFont();
  tvt::DrawBitmapText(624, 10, 14, "A");
  EXPECT_EQ(CountColour(14), 0);
}

TEST_F(BitmapText, BlanksAndMissingGlyphsAdvance) {
  LoadSquareFont();
  tvt::DrawBitmapText(0, 0, 9, "A BA");
  EXPECT_EQ(Px(0, 0), 9);
  EXPECT_EQ(Px(16, 0), 0);
  EXPECT_EQ(Px(32, 0), 0);
  EXPECT_EQ(Px(48, 0), 9);
  tvt::Font().FontLoaded = false;
  tvt::DrawBitmapText(100, 100, 9, "A");
  EXPECT_EQ(Px(100, 100), 0);
}

// ---- CGV pictures ----------------------------------------------------------------------

Bytes Cgv(const std::vector<std::array<int, 4>>& segs, const std::vector<std::pair<int, int>>& pts,
          int areas) {
  Bytes f(4, 0);
  Put16(f, static_cast<int>(segs.size()));
  for (auto s : segs)
    for (int v : s) Put16(f, v);
  Put16(f, static_cast<int>(pts.size()));
  for (auto [x, y] : pts) {
    Put16(f, x);
    Put16(f, y);
  }
  const uint32_t at = static_cast<uint32_t>(f.size());
  std::memcpy(f.data(), &at, 4);
  f.push_back(static_cast<uint8_t>(areas));
  for (int i = 0; i < areas; ++i) {
    Bytes rec(tvt::kHotAreaBytes, 0);
    rec[0] = 10; rec[2] = 50; rec[4] = 20; rec[6] = 60;  // x1 x2 y1 y2
    rec[8] = 2; rec[9] = 'h'; rec[10] = 'i';
    f.insert(f.end(), rec.begin(), rec.end());
  }
  return f;
}

class Picture : public ScreenTest {
 protected:
  std::string dir_;
  void SetUp() override {
    ScreenTest::SetUp();
    char tmpl[] = "/tmp/tvt-cgv-XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  void Write(const Bytes& b) { std::ofstream("PIC.CGV", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size()); }
  std::filesystem::path old_;
};

TEST_F(Picture, DrawsWithOffsetAndLoadsHotAreas) {
  Write(Cgv({{0, 0, 10, 0}}, {{5, 5}}, 2));
  tvt::Engine().PenX = -20 + 100;
  tvt::Engine().PenY = 30;
  tvt::Engine().InkColour = 12;
  ASSERT_TRUE(tvt::DrawPicture("pic.cgv"));   // found without regard to case
  EXPECT_EQ(Px(80, 30), 12);
  EXPECT_EQ(Px(90, 30), 12);
  EXPECT_EQ(Px(85, 35), 12);
  const tvt::PictureState& p = tvt::Pictures();
  EXPECT_EQ(p.HotAreaCount, 2);
  EXPECT_TRUE(p.HotAreasLoaded);
  EXPECT_EQ(p.HotAreaTable[1].AreaX1, 90);
  EXPECT_EQ(p.HotAreaTable[1].AreaX2, 130);
  EXPECT_EQ(p.HotAreaTable[1].AreaY1, 50);
  EXPECT_EQ(p.HotAreaTable[1].AreaY2, 90);
  EXPECT_EQ(p.HotAreaTable[2].Line(0), "hi");
}

TEST_F(Picture, NoHotAreasKeepsTheOldRecords) {
  Write(Cgv({}, {}, 1));
  ASSERT_TRUE(tvt::DrawPicture("PIC.CGV"));
  Write(Cgv({}, {}, 0));
  ASSERT_TRUE(tvt::DrawPicture("PIC.CGV"));
  EXPECT_EQ(tvt::Pictures().HotAreaCount, 0);
  EXPECT_FALSE(tvt::Pictures().HotAreasLoaded);
  EXPECT_EQ(tvt::Pictures().HotAreaTable[1].AreaX1, 10);
}

TEST_F(Picture, ShortFileDrawsWhatIsThere) {
  Bytes f = Cgv({{0, 0, 10, 0}, {0, 2, 10, 2}}, {}, 3);
  f.resize(f.size() - 50);  // the last hot area is cut
  Write(f);
  ASSERT_TRUE(tvt::DrawPicture("PIC.CGV"));
  EXPECT_FALSE(tvt::Pictures().HotAreasLoaded);
  EXPECT_EQ(tvt::Pictures().HotAreaCount, 2);
  Bytes lies = Cgv({{0, 0, 10, 0}}, {}, 0);
  lies[4] = 0xFF;  // claims 255 segments
  lies[5] = 0xFF;
  Write(lies);
  EXPECT_TRUE(tvt::DrawPicture("PIC.CGV"));
  EXPECT_FALSE(tvt::DrawPicture("NONE.CGV"));
}

}  // namespace

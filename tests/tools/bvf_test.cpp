// Bitmap font writer: the packer against the unpacking scheme, and whole fonts built from
// the console font read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/fonts.h"
#include "platform/mazovia.h"
#include "tools/tvtool/bvf.h"
#include "tools/tvtool/diag.h"
#include "tools/tvtool/psf.h"

namespace tvtool {
namespace {

std::vector<uint8_t> Unpacked(const std::vector<uint8_t>& packed, size_t size) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(UnpackGlyph(packed, size, out));
  return out;
}

TEST(PackGlyph, RoundTripsAndShrinksRepeats) {
  std::mt19937 rng(7);
  std::vector<uint8_t> noise(313);
  for (uint8_t& b : noise) b = uint8_t(rng());
  std::vector<uint8_t> sparse(313, 0);
  for (size_t i = 0; i < sparse.size(); i += 37) sparse[i] = uint8_t(i);
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
  } cases[] = {
      {"empty", {}},
      {"one byte", {0x5A}},
      {"blank 8x16", std::vector<uint8_t>(16, 0)},
      {"letter A", {0, 0, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0, 0, 0, 0}},
      {"period 3", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}},
      {"noise, a full 50x50 slot", noise},
      {"sparse 313", sparse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> packed = PackGlyph(c.data);
    EXPECT_EQ(Unpacked(packed, c.data.size()), c.data);
  }
  EXPECT_LT(PackGlyph(cases[2].data).size(), 16u);
  EXPECT_LT(PackGlyph(sparse).size(), sparse.size() / 2);
}

// Thirteen literals take flag bits 1..13; the copy's flag and its first two length bits
// are bits 14..16, so the next flag word comes before the last length bit and the
// distance byte: 06 00 | 01..0D | 00 80 | F3 (length 7 = code 101, distance 13 = 256-243).
TEST(PackGlyph, FlagWordRunsOutInsideALength) {
  std::vector<uint8_t> data;
  for (uint8_t b = 1; b <= 13; ++b) data.push_back(b);
  for (uint8_t b = 1; b <= 7; ++b) data.push_back(b);
  std::vector<uint8_t> stream = {0x06, 0x00};
  for (uint8_t b = 1; b <= 13; ++b) stream.push_back(b);
  stream.insert(stream.end(), {0x00, 0x80, 0xF3});
  EXPECT_EQ(PackGlyph(data), stream);
  EXPECT_EQ(Unpacked(stream, data.size()), data);
}

TEST(PackGlyph, NextFlagWordComesBeforeTheItemsByte) {
  // Sixteen different bytes use all 16 bits of the first flag word; the reader fetches
  // the next word when it takes the 16th bit, so that word precedes the 16th literal.
  std::vector<uint8_t> data;
  for (int b = 0; b < 16; ++b) data.push_back(uint8_t(b * 17));
  std::vector<uint8_t> stream = {0x00, 0x00};
  stream.insert(stream.end(), data.begin(), data.end() - 1);
  stream.insert(stream.end(), {0x00, 0x00, 0xFF});
  EXPECT_EQ(PackGlyph(data), stream);
  EXPECT_EQ(Unpacked(stream, 16), data);
  // Without that word the stream is cut short.
  stream.erase(stream.end() - 3, stream.end() - 1);
  std::vector<uint8_t> out;
  EXPECT_FALSE(UnpackGlyph(stream, 16, out));
}

TEST(UnpackGlyph, RejectsBrokenStreams) {
  std::vector<uint8_t> out;
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    size_t size;
  } cases[] = {
      {"copy before the start", {0x00, 0x80, 0xFF}, 2},
      {"copy farther back than produced", {0x00, 0x40, 0x07, 0xFE}, 4},
      {"literal missing", {0x00, 0x00, 0x01}, 2},
      {"distance missing", {0x00, 0x80}, 2},
      {"no flag word", {0x00}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(UnpackGlyph(c.stream, c.size, out));
  }
  // Overlapping copy: one literal, then 9 bytes copied from one byte back, cut at U = 6.
  ASSERT_TRUE(UnpackGlyph(std::vector<uint8_t>{0x00, 0x78, 0xAA, 0xFF}, 6, out));
  EXPECT_EQ(out, std::vector<uint8_t>(6, 0xAA));
}

class ConsoleFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile("/usr/share/consolefonts/Lat2-VGA16.psf.gz", bytes));
    std::string why;
    ASSERT_TRUE(DecodePsf(bytes, psf_, &why)) << why;
  }
  static PsfFont psf_;
};
PsfFont ConsoleFont::psf_;

uint8_t Reversed(uint8_t v) {
  uint8_t r = 0;
  for (int k = 0; k < 8; ++k)
    if (v & (1 << k)) r = uint8_t(r | 0x80 >> k);
  return r;
}

TEST_F(ConsoleFont, GlyphsSitAtTheirMazoviaCodes) {
  BvfFont font = BitmapFontFromPsf(psf_, "8x16");
  EXPECT_EQ(font.cellWidth, 8);
  EXPECT_EQ(font.cellHeight, 16);
  struct Case {
    int code;
    char32_t unicode;
  } cases[] = {{'A', U'A'}, {'z', U'z'}, {0x86, U'ą'}, {0x92, U'ł'}, {0x9C, U'Ł'},
               {0xA1, U'Ż'}, {0xA6, U'ź'}, {0xA2, U'ó'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(font.glyphs[c.code].has_value());
    const std::vector<uint8_t>& rows = psf_.glyphs[size_t(psf_.glyphOf.at(c.unicode))];
    for (int y = 0; y < 16; ++y) EXPECT_EQ((*font.glyphs[c.code])[y], Reversed(rows[y])) << y;
  }
  for (int code = 0; code < 0x20; ++code) EXPECT_FALSE(font.glyphs[code].has_value()) << code;
  for (const mazovia::Letter& l : mazovia::kPolish) EXPECT_TRUE(font.glyphs[l.byte].has_value());
}

TEST_F(ConsoleFont, FileReadsBackWithBothStoragePaths) {
  BvfFont font = BitmapFontFromPsf(psf_, "8x16");
  std::vector<uint8_t> file = EncodeBvf(font);
  ASSERT_EQ(std::string(file.begin(), file.begin() + 21), std::string(kBvfSignature));
  BvfFont back;
  std::string why;
  ASSERT_TRUE(DecodeBvf(file, back, &why)) << why;
  EXPECT_EQ(back.description, "8x16");
  int packed = 0, plain = 0;
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(back.glyphs[code], font.glyphs[code]) << code;
    if (!back.glyphs[code]) continue;
    (back.storedSize[code] < 16 ? packed : plain) += 1;
    EXPECT_LE(back.storedSize[code], 16) << code;
  }
  EXPECT_GT(packed, 0);
  EXPECT_GT(plain, 0);
}

TEST_F(ConsoleFont, GlyphArtBuildsTheSameFile) {
  BvfFont font = BitmapFontFromPsf(psf_, "Łódź 8x16");
  font.spare = 7;
  const std::vector<uint8_t> file = EncodeBvf(font);
  BvfFont decoded;
  ASSERT_TRUE(DecodeBvf(file, decoded, nullptr));
  Diag diag("font.txt");
  BvfFont parsed;
  ASSERT_TRUE(ParseBvfText(FormatBvf(decoded), diag, parsed)) << diag.First();
  EXPECT_EQ(EncodeBvf(parsed), file);
}

TEST(BvfText, MalformedArt) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"cell 2 2\nglyph 0x41\n#.\n", "f.txt:2: glyph 65 has 1 rows, not 2"},
      {"cell 2 2\nglyph 0x41\n#.\n.\n", "f.txt:4: a glyph row has 2 characters, not 1"},
      {"cell 2 1\nglyph 0x41\n#x\n", "f.txt:3: 'x' is neither '#' nor '.'"},
      {"cell 2 1\nglyph 0x41\n##\nglyph 0x41\n..\n", "f.txt:4: glyph 0x41 again"},
      {"glyph 0x41\n", "f.txt:1: the cell line must come before the glyphs"},
      {"cell 51 2\n", "f.txt:1: cell takes a width and a height of 1..50"},
      {"cell 2 2\nglyph 65\n", "f.txt:2: glyph takes a code 0x00..0xFF"},
      {"; no header\n", "f.txt:1: no cell line"},
      {"cell 1 1\nwidth 3\n", "f.txt:2: unknown line 'width'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Diag diag("f.txt");
    BvfFont font;
    EXPECT_FALSE(ParseBvfText(c.text, diag, font));
    EXPECT_EQ(diag.First(), c.error);
  }
}

TEST(DecodeBvf, RejectsMalformedFiles) {
  BvfFont font;
  font.glyphs['A'] = std::vector<uint8_t>(16, 0x18);
  const std::vector<uint8_t> good = EncodeBvf(font);
  const size_t header = 21 + 1 + 3;  // no description
  auto changed = [&](size_t at, uint8_t v) {
    std::vector<uint8_t> f = good;
    f[at] = v;
    return f;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::string error;
  } cases[] = {
      {"signature", changed(0, 'r'), "offset 0: not a bitmap font file (wrong signature)"},
      {"cell width 0", changed(22, 0), "offset 22: cell 0x16 is outside 1..50"},
      {"entry 3 out of step", changed(header + 6, 4), "offset 31: glyph entry 3 carries code 4"},
      {"cut inside glyph A", std::vector<uint8_t>(good.begin(), good.begin() + header + 2 * 65 + 10),
       "offset 155: glyph 65 ends early"},
      {"cut before the last entry", std::vector<uint8_t>(good.end() - good.size(), good.end() - 2),
       "offset " + std::to_string(good.size() - 2) + ": the file ends before glyph entry 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(DecodeBvf(c.file, font, &why));
    EXPECT_EQ(why, c.error);
  }
}

}  // namespace
}  // namespace tvtool

// Both fonts have every symbol the course's style asks authors to write (µ ± ° π √ Ω ² ≈
// ≤ ≥ · and the Greek letters of formulas), each with a shape of its own: the 8x8 console
// faces put other glyphs (≡, box corners) at some of these codes.
TEST(CourseSymbols, BothFontsDrawThem) {
  const std::string symbols = "µ±°π√Ω²≈≤≥·ταΣσφδε∞";
  const std::string mazovia = ::mazovia::ToMazovia(symbols);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(tvtool::ReadWholeFile(TVT_PACKAGE_DIR "/EXTFONT1.BVF", bytes));
  tvtool::BvfFont font;
  std::string why;
  ASSERT_TRUE(tvtool::DecodeBvf(bytes, font, &why)) << why;
  for (char ch : mazovia) {
    const uint8_t c = static_cast<uint8_t>(ch);
    SCOPED_TRACE(c);
    ASSERT_NE(c, '?');
    EXPECT_TRUE(font.glyphs[c].has_value()) << "EXTFONT1.BVF";
    const uint8_t* g = fonts::kBitmap8x8[c];
    EXPECT_TRUE(std::any_of(g, g + 8, [](uint8_t r) { return r != 0; })) << "8x8: blank";
    for (int other = 0xB0; other <= 0xFF; ++other) {
      if (other != c) {
        EXPECT_FALSE(std::equal(g, g + 8, fonts::kBitmap8x8[other])) << "8x8: same as " << other;
      }
    }
  }
}

// Vector pictures: source -> bytes in the file layout, decompile -> compile -> the same
// bytes for our own and for foreign files, and the errors of malformed sources.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/tvtool/cgv.h"
#include "tools/tvtool/diag.h"

namespace tvtool {
namespace {

std::vector<uint8_t> Compile(std::string_view source) {
  Diag diag("t.cgvs");
  CgvPicture p;
  EXPECT_TRUE(CompileCgvSource(source, diag, p)) << diag.First();
  return EncodeCgv(p);
}

// Decompiles, compiles the source again and expects the very bytes.
void ExpectSourceRoundTrip(const std::vector<uint8_t>& file) {
  CgvPicture p;
  DecodeCgv(file, p, nullptr);
  std::string source = DecompileCgv(p);
  Diag diag("back.cgvs");
  CgvPicture again;
  ASSERT_TRUE(CompileCgvSource(source, diag, again)) << diag.First() << "\n" << source;
  EXPECT_EQ(EncodeCgv(again), file) << source;
}

TEST(Cgv, FileLayout) {
  std::vector<uint8_t> file = Compile(
      "line 1 2 -3 4   # one segment\n"
      "point 640 -1\n"
      "hotarea 10 20 30 40 \"Łódź\" \"\" \"a\\\"b\"\n");
  std::vector<uint8_t> want = {
      20, 0, 0, 0,                          // hot-area section at 4 + 2+8 + 2+4
      1, 0, 1, 0, 2, 0, 0xFD, 0xFF, 4, 0,   // NL = 1: x1 y1 x2 y2
      1, 0, 0x80, 0x02, 0xFF, 0xFF,         // NP = 1: 640, -1
      1,                                    // NA
      10, 0, 30, 0, 20, 0, 40, 0,           // x1 x2 y1 y2
  };
  const std::vector<std::vector<uint8_t>> balloons = {{0x9C, 0xA2, 'd', 0xA6}, {}, {'a', '"', 'b'}, {}};
  for (const auto& text : balloons) {
    want.push_back(uint8_t(text.size()));
    want.insert(want.end(), text.begin(), text.end());
    want.insert(want.end(), 24 - text.size(), 0);
  }
  EXPECT_EQ(file, want);
  EXPECT_EQ(file.size(), 21u + 108);
  ExpectSourceRoundTrip(file);
}

TEST(Cgv, ShapesBecomeClosedChains) {
  Diag diag("t.cgvs");
  CgvPicture p;
  ASSERT_TRUE(CompileCgvSource("rect 0 0 10 5\ncircle 100 100 40\npolygon 0 0 5 0 5 5\n", diag, p));
  ASSERT_GE(p.segments.size(), 4u + 12 + 3);
  EXPECT_EQ(p.segments[0], (Segment{0, 0, 10, 0}));
  EXPECT_EQ(p.segments[3], (Segment{0, 5, 0, 0}));
  // The circle: joined segments that close, every vertex on the radius.
  size_t first = 4, last = p.segments.size() - 4;
  EXPECT_EQ(p.segments[first].x1, p.segments[last].x2);
  EXPECT_EQ(p.segments[first].y1, p.segments[last].y2);
  for (size_t i = first; i <= last; ++i) {
    if (i > first) {
      EXPECT_EQ(p.segments[i].x1, p.segments[i - 1].x2);
      EXPECT_EQ(p.segments[i].y1, p.segments[i - 1].y2);
    }
    EXPECT_NEAR(std::hypot(p.segments[i].x1 - 100, p.segments[i].y1 - 100), 40, 0.75);
  }
  EXPECT_EQ(p.segments.back(), (Segment{5, 5, 0, 0}));
  // An arc from 0 to 90 degrees runs from 3 o'clock up to 12 o'clock (y grows downwards).
  ASSERT_TRUE(CompileCgvSource("arc 0 0 10 0 90 2\n", diag, p));
  ASSERT_EQ(p.segments.size(), 2u);
  EXPECT_EQ(p.segments[0].x1, 10);
  EXPECT_EQ(p.segments[0].y1, 0);
  EXPECT_EQ(p.segments[1].x2, 0);
  EXPECT_EQ(p.segments[1].y2, -10);
}

TEST(Cgv, TitlePictureRoundTrip) {
  std::string source;
  ASSERT_TRUE(ReadTextFile(std::string(TVT_SOURCE_DIR) + "/content/pictures/RESOURC5.cgvs", source));
  Diag diag("RESOURC5.cgvs");
  CgvPicture p;
  ASSERT_TRUE(CompileCgvSource(source, diag, p)) << diag.First();
  std::vector<uint8_t> file = EncodeCgv(p);
  CgvPicture back;
  std::string why;
  ASSERT_TRUE(DecodeCgv(file, back, &why)) << why;
  EXPECT_EQ(back, p);
  ExpectSourceRoundTrip(file);
  // Drawn at (86,121) and (90,125) it keeps between the title and the maker line (row 278).
  for (const Segment& s : p.segments)
    for (int x : {s.x1, s.x2}) EXPECT_TRUE(x >= 0 && x <= 540) << x;
  for (const Segment& s : p.segments)
    for (int y : {s.y1, s.y2}) EXPECT_TRUE(y >= 0 && y <= 150) << y;
}

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
  std::vector<uint8_t> out;
  for (int b : v) out.push_back(uint8_t(b));
  return out;
}

TEST(Cgv, ForeignFilesDecompileToTheSameBytes) {
  std::vector<uint8_t> padded = Compile("hotarea 1 2 3 4 \"ab\"\n");
  padded[4 + 2 + 2 + 1 + 8 + 1 + 2] = 'x';  // a byte after the end of balloon line 1
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    bool structured;
  } cases[] = {
      {"empty picture", Bytes({8, 0, 0, 0, 0, 0, 0, 0, 0}), true},
      {"gap and trailer", Bytes({10, 0, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD, 0, 1, 2, 3}), true},
      {"hot areas inside the segments", Bytes({4, 0, 0, 0, 1, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0}), false},
      {"counts past the end", Bytes({8, 0, 0, 0, 5, 0}), false},
      {"hot-area section past the end", Bytes({99, 0, 0, 0, 0, 0, 0, 0}), false},
      {"nothing at all", {}, false},
      {"balloon padding not zero", padded, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CgvPicture p;
    EXPECT_EQ(DecodeCgv(c.file, p, nullptr), c.structured);
    ExpectSourceRoundTrip(c.file);
  }
}

TEST(Cgv, MalformedSources) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"line 1 2 3\n", "t.cgvs:1: line takes 4 numbers, not 3"},
      {"\n# c\nlines 1 2 3 4\n", "t.cgvs:3: unknown command 'lines'"},
      {"point 1 x2\n", "t.cgvs:1: 'x2' is not a number"},
      {"point 1 32768\n", "t.cgvs:1: 32768 is outside -32768..32767"},
      {"polyline 1 2 3\n", "t.cgvs:1: polyline takes at least 2 points as pairs of numbers, not 3 numbers"},
      {"circle 0 0 0\n", "t.cgvs:1: circle: the radius must be positive"},
      {"circle 0 0 5 2\n", "t.cgvs:1: circle: 2 segments is outside 3..360"},
      {"circle 32000 0 1000\n", "t.cgvs:1: a point of the curve lies outside -32768..32767"},
      {"line 0 0 1 1\nhotarea 0 0 9 9 \"1234567890123456789012345\"\n",
       "t.cgvs:2: balloon line 1 has 25 characters, at most 24"},
      {"hotarea 0 0 9 9 \"ok\" \"€uro\"\n", "t.cgvs:1: character U+20AC is not in the Mazovia code page"},
      {"hotarea 0 0 9 9 \"a\" \"b\" \"c\" \"d\" \"e\"\n",
       "t.cgvs:1: hotarea takes X1 Y1 X2 Y2 and up to four quoted balloon lines"},
      {"hotarea 0 0 9 9 \"open\n", "t.cgvs:1: unterminated string"},
      {"hotarea 0 0 9 9 \"\\q\"\n", "t.cgvs:1: unknown escape in a string (use \\\" \\\\ or \\xNN)"},
      {"line 0 0 1 1\nraw 00\n", "t.cgvs:2: raw holds a whole file and cannot be mixed with other commands"},
      {"gap 0G\n", "t.cgvs:1: gap: '0G' is not hex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Diag diag("t.cgvs");
    CgvPicture p;
    EXPECT_FALSE(CompileCgvSource(c.source, diag, p));
    EXPECT_EQ(diag.First(), c.error);
  }
  // A byte-order mark is no command; 24 characters, Polish letters one each, are fine.
  EXPECT_EQ(Compile("\xEF\xBB\xBFpoint 1 1\n").size(), 4u + 2 + 2 + 4 + 1);
  EXPECT_EQ(Compile("hotarea 0 0 9 9 \"Żółć żółć żółć żółć żółć\"\n").size(), 4u + 2 + 2 + 1 + 108);
}

TEST(Cgv, LimitsOfAPicture) {
  std::string many;
  for (int i = 0; i < 201; ++i) many += "hotarea 0 0 1 1\n";
  Diag diag("t.cgvs");
  CgvPicture p;
  EXPECT_FALSE(CompileCgvSource(many, diag, p));
  EXPECT_EQ(diag.First(), "t.cgvs:201: more than 200 hot areas");
  std::string segments;
  for (int i = 0; i < 2000; ++i) segments += "rect 0 0 1 1\n";
  segments += "line 0 0 1 1\n";
  Diag d2("t.cgvs");
  EXPECT_FALSE(CompileCgvSource(segments, d2, p));
  EXPECT_EQ(d2.First(), "t.cgvs:2001: more than 8000 segments");
}

TEST(Cgv, RenderShiftsByThePen) {
  Diag diag("t.cgvs");
  CgvPicture p;
  ASSERT_TRUE(CompileCgvSource("line 0 0 6 2\npoint 7 0\nrect 0 3 2 4\n", diag, p));
  Image16 canvas(9, 6, 0);
  RenderCgv(p, canvas, 1, 1, 15);
  std::string art;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) art += canvas.At(x, y) ? '#' : '.';
    art += '\n';
  }
  EXPECT_EQ(art,
            ".........\n"
            ".##.....#\n"
            "...###...\n"
            "......##.\n"
            ".###.....\n"
            ".###.....\n");
}

}  // namespace
}  // namespace tvtool

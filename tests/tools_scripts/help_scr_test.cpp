// The help file and intro picture writers against the program's readers, and their way
// back to sources.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "platform/mazovia.h"
#include "tools/tvtool/help.h"
#include "tools/tvtool/scr.h"
#include "tvtutor/help/help_format.h"

namespace {

using tvtool::Diag;
using tvtool::HelpSource;

HelpSource CompileHelp(std::string_view text) {
  Diag diag("h");
  HelpSource help;
  EXPECT_TRUE(tvtool::CompileHelpSource(text, diag, help)) << diag.First();
  return help;
}

TEST(HelpTool, ProgramReadsWhatTheToolWrites) {
  const HelpSource help = CompileHelp(
      "# comment\n=== KINESKOP DELTA, KINESKOP\n~Kineskop~ delta\n\n  wcięty\n\n\n"
      "=== ŻARÓWKA\n=== GŁOWICA W.CZ.\na\\x20\n");
  const std::vector<uint8_t> file = tvtool::EncodeHelp(help);
  help::HelpIndex index;
  ASSERT_EQ(help::DecodeHelpIndex(file, index), help::HelpStatus::Ok);
  ASSERT_EQ(index.count, 4);
  EXPECT_EQ(index.entries[0].keyword, "KINESKOP DELTA");
  EXPECT_EQ(index.entries[2].keyword, MZ("ŻARÓWKA"));
  EXPECT_EQ(index.entries[0].pageOffset, index.entries[1].pageOffset);  // one page, two keywords
  const std::vector<std::vector<std::string>> pages = {
      {MZ("~Kineskop~ delta").data(), " ", MZ("  wcięty").data()}, {}, {"a "}};
  const size_t entryOfPage[] = {0, 2, 3};
  for (size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    help::HelpPage page;
    EXPECT_EQ(help::DecodeHelpPage(file, index.HelpPageBase, index.entries[entryOfPage[p]].pageOffset, page),
              help::PageStatus::Ok);
    EXPECT_EQ(page.lines, pages[p]);
  }
  // Text bytes are stored masked, length bytes plain.
  const size_t first = size_t(index.HelpPageBase);
  EXPECT_EQ(file[first], 16);
  EXPECT_EQ(file[first + 1], uint8_t('~' ^ help::HelpTextMask));
}

TEST(HelpTool, DecompileGivesTheSameBytes) {
  std::string sample;
  ASSERT_TRUE(tvtool::ReadTextFile(TVT_SOURCE_DIR "/content/help/TV.hyps", sample));
  const std::vector<uint8_t> tricky = tvtool::EncodeHelp(
      CompileHelp("=== A, B\n#x\n\\x23 hash\n\\x3D== x\n\n \n=== C\nend \\x20\n"));
  // Entries that point back to an earlier page: the source cannot say that, raw can.
  std::vector<uint8_t> shared = tvtool::EncodeHelp(CompileHelp("=== A\nx\n=== B\ny\n"));
  shared.insert(shared.end(), {1, 'q'});
  for (const std::vector<uint8_t>& file :
       {tvtool::EncodeHelp(CompileHelp(sample)), tricky, shared}) {
    HelpSource decoded;
    std::string why;
    ASSERT_TRUE(tvtool::DecodeHelpFile(file, decoded, &why)) << why;
    const std::string source = tvtool::DecompileHelp(decoded);
    EXPECT_EQ(tvtool::EncodeHelp(CompileHelp(source)), file) << source;
  }
  HelpSource decoded;
  ASSERT_TRUE(tvtool::DecodeHelpFile(shared, decoded, nullptr));
  EXPECT_TRUE(decoded.isRaw);
  ASSERT_TRUE(tvtool::DecodeHelpFile(tricky, decoded, nullptr));
  EXPECT_FALSE(decoded.isRaw);
}

// A comma between two digits is a decimal comma inside the keyword; any other comma
// separates keywords, and a keyword holding one comes back from the decompiler escaped.
TEST(HelpTool, DecimalCommasStayInTheKeyword) {
  struct Case {
    const char* list;
    std::vector<std::string> keywords;
  };
  const Case cases[] = {
      {"=== PUŁAPKA 6,5 MHZ, PUŁAPKA", {MZ("PUŁAPKA 6,5 MHZ").data(), MZ("PUŁAPKA").data()}},
      {"=== 31,5 MHZ,38 MHZ", {"31,5 MHZ", "38 MHZ"}},
      {"=== A 1, 2 B", {"A 1", "2 B"}},
      {"=== X\\x2CY, Z", {"X,Y", "Z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const HelpSource help = CompileHelp(std::string(c.list) + "\ntekst\n");
    ASSERT_EQ(help.pages.size(), 1u);
    EXPECT_EQ(help.pages[0].keywords, c.keywords);
    const std::vector<uint8_t> file = tvtool::EncodeHelp(help);
    HelpSource decoded;
    ASSERT_TRUE(tvtool::DecodeHelpFile(file, decoded, nullptr));
    EXPECT_FALSE(decoded.isRaw);
    EXPECT_EQ(tvtool::EncodeHelp(CompileHelp(tvtool::DecompileHelp(decoded))), file);
  }
}

// The course's own help: a lesson line with decimal numbers links the trap phrase and no
// "5 MHz" inside 31,5 or 6,5.
TEST(HelpTool, CourseTrapKeywordIsOnePhrase) {
  std::string text;
  ASSERT_TRUE(tvtool::ReadTextFile(TVT_SOURCE_DIR "/content/help/TV.hyps", text));
  help::HelpIndex index;
  ASSERT_EQ(help::DecodeHelpIndex(tvtool::EncodeHelp(CompileHelp(text)), index), help::HelpStatus::Ok);
  for (const help::HelpEntry& e : index.entries) EXPECT_NE(e.keyword, "5 MHZ");
  std::string line(MZ("Pułapka 6,5 MHz tłumi fonię; p.cz. fonii ma 31,5 MHz i 5,5 MHz."));
  const std::vector<help::MarkedLink> links = help::MarkLinks(index, line);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(index.entries[links[0].entry].keyword, MZ("PUŁAPKA 6,5 MHZ"));
  EXPECT_EQ(line, MZ("`Pułapka 6,5 MHz` tłumi fonię; p.cz. fonii ma 31,5 MHz i 5,5 MHz."));
}

TEST(HelpTool, MalformedSources) {
  struct Case {
    std::string source;
    std::string message;
  };
  const Case cases[] = {
      {"tekst\n=== A\n", "h:1: text before the first page (a page starts with === KEYWORD, ...)"},
      {"=== A,,B\n", "h:1: an empty keyword (keywords are separated by commas)"},
      {"=== A\n" + std::string(81, 'x') + "\n", "h:2: the line has 81 characters; a help line holds at most 80"},
      {"=== A\n" + std::string(21 * 2, 'x').replace(0, 42, "1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n"),
       "h:22: a help page holds at most 20 lines"},
      {"=== ∑\n", "h:1: '∑' is not a character of the Mazovia code page"},
      {"raw\n0G\n", "h:2: raw wants bytes as pairs of hex digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Diag diag("h");
    HelpSource help;
    EXPECT_FALSE(tvtool::CompileHelpSource(c.source, diag, help));
    EXPECT_EQ(diag.First(), c.message);
  }
}

tvtool::IntroPicture RandomPicture(unsigned seed) {
  std::mt19937 rng(seed);
  tvtool::IntroPicture p;
  for (tvtool::Rgb& c : p.palette) c = {uint8_t(rng() % 64), uint8_t(rng() % 64), uint8_t(rng() % 64)};
  for (size_t i = 0; i < tvtool::kScrPictureBytes; ++i) p.pixels[i] = uint8_t(rng());
  return p;
}

TEST(ScrTool, FileAndPngRoundTrips) {
  const tvtool::IntroPicture picture = RandomPicture(7);
  const std::vector<uint8_t> file = tvtool::EncodeScr(picture);
  ASSERT_EQ(file.size(), 63744u);
  EXPECT_EQ(file[0], picture.palette[0].r);
  EXPECT_EQ(file[768 + 320 * 196 + 255], picture.pixels[320 * 196 + 255]);  // the last byte
  tvtool::IntroPicture back;
  std::string why;
  ASSERT_TRUE(tvtool::DecodeScr(file, back, &why)) << why;
  EXPECT_EQ(back, picture);
  // The PNG keeps palette and indices, the unstored rows black.
  const std::vector<uint8_t> png = tvtool::IntroToPng(picture);
  ASSERT_FALSE(png.empty());
  tvtool::IntroPicture fromPng;
  ASSERT_TRUE(tvtool::IntroFromPng(png, false, fromPng, &why)) << why;
  EXPECT_EQ(tvtool::EncodeScr(fromPng), file);
  EXPECT_EQ(fromPng.pixels[320 * 200 - 1], 0);
}

std::vector<uint8_t> RgbPng(const std::vector<uint8_t>& rgb, int w, int h) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(w);
  png.height = png_uint_32(h);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr);
  out.resize(size);
  return out;
}

TEST(ScrTool, TrueColourPicturesAreReduced) {
  // A smooth gradient of far more than 256 colours, and one of exactly 256.
  std::vector<uint8_t> smooth(320 * 200 * 3), few(320 * 200 * 3);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      uint8_t* s = &smooth[(y * 320 + x) * 3];
      s[0] = uint8_t(x * 255 / 319);
      s[1] = uint8_t(y * 255 / 199);
      s[2] = uint8_t((x + y) % 256);
      uint8_t* f = &few[(y * 320 + x) * 3];
      const int k = (x / 20) + 16 * (y / 13 % 16);
      f[0] = uint8_t((k % 16) * 17);
      f[1] = uint8_t((k / 16) * 17);
      f[2] = 0;
    }
  for (bool dither : {false, true}) {
    SCOPED_TRACE(dither);
    tvtool::IntroPicture p;
    std::string why;
    ASSERT_TRUE(tvtool::IntroFromPng(RgbPng(smooth, 320, 200), dither, p, &why)) << why;
    double error = 0;
    for (size_t i = 0; i < tvtool::kScrPictureBytes; ++i) {
      const tvtool::Rgb c = p.palette[p.pixels[i]];
      error += std::abs(c.r * 255 / 63 - smooth[i * 3]) + std::abs(c.g * 255 / 63 - smooth[i * 3 + 1]);
    }
    EXPECT_LT(error / tvtool::kScrPictureBytes, 16.0);  // mean error per pixel, two channels
    for (const tvtool::Rgb& c : p.palette) EXPECT_LE(std::max({c.r, c.g, c.b}), 63);
  }
  tvtool::IntroPicture p;
  ASSERT_TRUE(tvtool::IntroFromPng(RgbPng(few, 320, 200), false, p, nullptr));
  for (size_t i = 0; i < tvtool::kScrPictureBytes; ++i) {
    const tvtool::Rgb c = p.palette[p.pixels[i]];
    // 256 colours: each pixel keeps the nearest 6-bit value of its own colour.
    ASSERT_NEAR(c.r * 255.0 / 63, few[i * 3], 2.1) << i;
    ASSERT_NEAR(c.g * 255.0 / 63, few[i * 3 + 1], 2.1) << i;
  }
}

TEST(ScrTool, RejectedInputs) {
  std::vector<uint8_t> file = tvtool::EncodeScr(RandomPicture(1));
  tvtool::IntroPicture p;
  std::string why;
  file[5] = 64;
  EXPECT_FALSE(tvtool::DecodeScr(file, p, &why));
  EXPECT_EQ(why, "palette entry 1 has a value above 63");
  file.pop_back();
  EXPECT_FALSE(tvtool::DecodeScr(file, p, &why));
  EXPECT_EQ(why, "an intro picture has 63744 bytes, not 63743");
  EXPECT_FALSE(tvtool::IntroFromPng(RgbPng(std::vector<uint8_t>(10 * 10 * 3), 10, 10), false, p, &why));
  EXPECT_EQ(why, "the picture is 10x10, not 320x200");
}

// tvtool eval prints what the engine makes of an expression.
std::string RunTool(const std::string& arguments, int& status) {
  const std::string tool = TVT_BINARY_DIR "/tools/tvtool/tvtool";
  FILE* f = popen((tool + " " + arguments + " 2>&1").c_str(), "r");
  std::string out;
  if (!f) return out;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, f)) out.append(buf, n);
  status = pclose(f);
  return out;
}

TEST(EvalCommand, PrintsValueAndErrorPosition) {
  int status = -1;
  EXPECT_EQ(RunTool("eval '%a*2+1/0' --a 1.5", status),
            "text           1.5000000000E+00*2+1/0\n"
            "value         0\n"
            "integer       0\n"
            "ErrorPosition 255 (a zero divisor)\n");
  EXPECT_EQ(status, 0);
}

// An expression may start with a minus (before a digit, a parenthesis or a register, or
// after "--"); an overflow in a divisor is a fault, not a zero divisor.
TEST(EvalCommand, OperandsAndFaults) {
  struct Case { const char* arguments; const char* last; };
  const Case cases[] = {
      {"eval '-(54.77)/19.34'", "integer       -3\n"},
      {"eval -- -SIN0+2", "integer       2\n"},
      {"eval '-%A*2' --a 2", "integer       -4\n"},
      {"eval '1/(9E300*9E300)'", "ErrorPosition 15 (an arithmetic fault)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    int status = -1;
    const std::string out = RunTool(c.arguments, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find(c.last), std::string::npos) << out;
  }
  int status = 0;
  EXPECT_NE(RunTool("eval -SIN0", status).find("goes after --"), std::string::npos);
  EXPECT_NE(status, 0);
}

}  // namespace

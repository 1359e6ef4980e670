// The PCX reader against files of other writers and of the small writer here, the
// decoder's run and size rules, and the PCXSHOW program as a whole process.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <set>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"
#include "pcxshow/pcx.h"
#include "platform/screen.h"
#include "tests/pcxshow/pcx_writer.h"

namespace {

using platform::VideoMode;

std::vector<uint8_t> ReadData(const std::string& name) {
  std::ifstream f(std::string(TVT_TEST_DATA) + "/pcx/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// What a 6-bit DAC makes of an 8-bit component, as the glass shows it.
uint32_t Through6Bits(uint32_t rgb) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t v = (rgb >> shift & 0xFF) >> 2;
    out |= (v << 2 | v >> 4) << shift;
  }
  return out;
}

std::vector<uint32_t> Show(const std::vector<uint8_t>& bytes, VideoMode expectMode) {
  pcx::Picture pic;
  EXPECT_EQ(pcx::ReadPicture(bytes, pic), pcx::Status::Ok);
  EXPECT_EQ(pic.mode, expectMode);
  platform::SetScreenMode(pic.mode);
  pcx::DrawPicture(bytes, pic, platform::TheScreen());
  std::vector<uint32_t> rgb;
  platform::RenderRgb(platform::TheScreen(), rgb);
  for (uint32_t& p : rgb) p &= 0xFFFFFF;
  return rgb;
}

// Reports the first pixel where the screen differs from the expected picture.
void ExpectSamePicture(const std::vector<uint32_t>& screen, const std::vector<uint32_t>& want,
                       int width) {
  ASSERT_EQ(screen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    if (screen[i] != want[i]) {
      FAIL() << "pixel (" << i % width << "," << i / width << "): screen " << std::hex
             << screen[i] << ", picture " << want[i];
    }
}

// Files of Pillow and ImageMagick, against each program's own reading of them.
TEST(PcxOtherWriters, ScreenShowsWhatTheWriterReadsBack) {
  struct Case { const char* name; VideoMode mode; };
  for (const Case& c : {Case{"pil_1bit", VideoMode::Cga640x200x2},
                        Case{"pil_8bit", VideoMode::Mcga320x200x256},
                        Case{"im_8bit", VideoMode::Mcga320x200x256}}) {
    SCOPED_TRACE(c.name);
    testutil::Image ref;
    ASSERT_TRUE(testutil::ReadPng(std::string(TVT_TEST_DATA) + "/pcx/" + c.name + ".png", ref));
    const auto screen = Show(ReadData(std::string(c.name) + ".pcx"), c.mode);
    ASSERT_EQ(platform::TheScreen().width, ref.width);
    for (uint32_t& p : ref.rgb) p = Through6Bits(p);
    ExpectSamePicture(screen, ref.rgb, ref.width);
  }
}

// A picture of every colour in bands, diagonals and single pixels.
std::vector<uint8_t> TestPattern(int w, int h, int colours) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<size_t>(y) * w + x] =
          static_cast<uint8_t>(((x / 13) ^ (y / 7) ^ ((x + y) % 5 == 0)) % colours);
  return px;
}

// Palette components from the four levels an EGA colour can have.
void EgaPalette(uint8_t pal[48]) {
  constexpr uint8_t kLevel[4] = {0, 0x55, 0xAA, 0xFF};
  for (int i = 0; i < 48; ++i) pal[i] = kLevel[(i * 7 + i / 3) % 4];
}

struct OwnCase {
  const char* name;
  int width, height, planes, bits;
  uint8_t version;
  VideoMode mode;
};

class PcxOwnWriter : public testing::TestWithParam<OwnCase> {};

// The picture through the palette the file carries (version 5) or the standard colours.
TEST_P(PcxOwnWriter, ScreenShowsThePicture) {
  const OwnCase& c = GetParam();
  testpcx::Spec s;
  s.width = c.width;
  s.height = c.height;
  s.planes = c.planes;
  s.bits = c.bits;
  s.version = c.version;
  EgaPalette(s.palette);
  const int colours = 1 << (c.planes * c.bits);
  const auto px = TestPattern(c.width, c.height, colours);
  const auto screen = Show(testpcx::Write(s, px), c.mode);

  platform::Screen standard;
  standard.mode = c.mode;
  platform::LoadDefaultPalette(standard);
  const platform::Screen& scr = platform::TheScreen();
  std::vector<uint32_t> want(screen.size(), 0);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const uint8_t i = px[static_cast<size_t>(y) * c.width + x];
      uint32_t rgb;
      if (c.version == 5) {
        rgb = Through6Bits(s.palette[3 * i] << 16 | s.palette[3 * i + 1] << 8 | s.palette[3 * i + 2]);
      } else {
        const auto& d = standard.dac[standard.palette[i]];
        rgb = Through6Bits((d[0] << 2) << 16 | (d[1] << 2) << 8 | d[2] << 2);
      }
      want[static_cast<size_t>(y) * scr.width + x] = rgb;
    }
  ExpectSamePicture(screen, want, scr.width);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, PcxOwnWriter,
    testing::Values(OwnCase{"vga16_v5", 640, 480, 4, 1, 5, VideoMode::Vga640x480x16},
                    OwnCase{"vga16_v3", 640, 480, 4, 1, 3, VideoMode::Vga640x480x16},
                    OwnCase{"ega16_v5", 640, 350, 4, 1, 5, VideoMode::Ega640x350x16},
                    OwnCase{"ega16_v3", 640, 350, 4, 1, 3, VideoMode::Ega640x350x16},
                    OwnCase{"cga4_v5", 320, 200, 1, 2, 5, VideoMode::Cga320x200x4},
                    OwnCase{"cga4_v3", 320, 200, 1, 2, 3, VideoMode::Cga320x200x4}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<uint8_t> Header(int planes, int bits, int xMax, int yMin, int yMax, int bpl) {
  std::vector<uint8_t> b(128, 0);
  b[0] = 10;
  b[1] = 5;
  b[2] = 1;
  b[3] = static_cast<uint8_t>(bits);
  testpcx::Put16(b, 6, yMin);
  testpcx::Put16(b, 8, xMax);
  testpcx::Put16(b, 10, yMax);
  b[65] = static_cast<uint8_t>(planes);
  testpcx::Put16(b, 66, bpl);
  return b;
}

TEST(PcxHeader, VariantsAndRefusals) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    pcx::Status status;
    VideoMode mode;
  };
  auto patched = [](std::vector<uint8_t> b, size_t at, uint8_t v) { b[at] = v; return b; };
  const auto vga = Header(4, 1, 639, 0, 479, 80);
  const Case cases[] = {
      {"350 rows", Header(4, 1, 639, 0, 349, 80), pcx::Status::Ok, VideoMode::Ega640x350x16},
      {"351 rows", Header(4, 1, 639, 0, 350, 80), pcx::Status::Ok, VideoMode::Vga640x480x16},
      {"351 rows below YMin", Header(4, 1, 639, 100, 450, 80), pcx::Status::Ok,
       VideoMode::Vga640x480x16},
      {"2 colours", Header(1, 1, 639, 0, 199, 80), pcx::Status::Ok, VideoMode::Cga640x200x2},
      {"4 colours", Header(1, 2, 319, 0, 199, 80), pcx::Status::Ok, VideoMode::Cga320x200x4},
      {"256 colours", Header(1, 8, 319, 0, 199, 320), pcx::Status::Ok,
       VideoMode::Mcga320x200x256},
      {"24-bit", Header(3, 8, 319, 0, 199, 320), pcx::Status::WrongFormat, VideoMode::Text},
      {"4 planes of 2 bits", Header(4, 2, 319, 0, 199, 80), pcx::Status::WrongFormat,
       VideoMode::Text},
      {"1 plane of 4 bits", Header(1, 4, 319, 0, 199, 160), pcx::Status::WrongFormat,
       VideoMode::Text},
      {"XMax before XMin", patched(Header(4, 1, 0, 0, 479, 80), 4, 5), pcx::Status::WrongFormat,
       VideoMode::Text},
      {"YMax before YMin", Header(4, 1, 639, 10, 9, 80), pcx::Status::WrongFormat,
       VideoMode::Text},
      {"no bytes per line", Header(4, 1, 639, 0, 479, 0), pcx::Status::WrongFormat,
       VideoMode::Text},
      {"row wider than the row buffer", Header(4, 1, 639, 0, 479, 985),
       pcx::Status::WrongFormat, VideoMode::Text},
      {"widest row that fits", Header(4, 1, 639, 0, 479, 984), pcx::Status::Ok,
       VideoMode::Vga640x480x16},
      {"manufacturer", patched(vga, 0, 11), pcx::Status::NotPcx, VideoMode::Text},
      {"encoding", patched(vga, 2, 0), pcx::Status::NotPcx, VideoMode::Text},
      {"short header", std::vector<uint8_t>(vga.begin(), vga.begin() + 127),
       pcx::Status::ReadError, VideoMode::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pcx::Picture pic;
    EXPECT_EQ(pcx::ReadPicture(c.bytes, pic), c.status);
    if (c.status == pcx::Status::Ok) {
      EXPECT_EQ(pic.mode, c.mode);
    }
  }
}

// Rows of a 1-plane 8-bit picture, 4 bytes a row, decoded from hand-made data.
std::vector<std::vector<uint8_t>> DecodeRows(const std::vector<uint8_t>& data, int rows) {
  auto bytes = Header(1, 8, 3, 0, rows - 1, 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  pcx::Header h;
  pcx::ParseHeader(bytes, h);
  pcx::RowDecoder dec(bytes, h);
  std::vector<std::vector<uint8_t>> out;
  for (int i = 0; i < rows; ++i) {
    dec.Next();
    out.emplace_back(dec.row(), dec.row() + 4);
  }
  return out;
}

TEST(PcxRuns, RunsAcrossRowsCountZeroAndEarlyEnd) {
  using Rows = std::vector<std::vector<uint8_t>>;
  // A run of 6 fills row 0 and the first two bytes of row 1.
  EXPECT_EQ(DecodeRows({0xC6, 7, 1, 2}, 2), (Rows{{7, 7, 7, 7}, {7, 7, 1, 2}}));
  // A run longer than a whole row carries over more than one row.
  EXPECT_EQ(DecodeRows({0xC9, 3, 4, 5, 6}, 3), (Rows{{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 4, 5, 6}}));
  // C0h takes its value byte and writes nothing; a value of C0h and above needs a run.
  EXPECT_EQ(DecodeRows({0xC0, 9, 1, 0xC1, 0xC5, 2, 3}, 1), (Rows{{1, 0xC5, 2, 3}}));
  // The data ends inside row 1: what it held is kept, the rest is 0.
  EXPECT_EQ(DecodeRows({1, 2, 3, 4, 5, 0xC3}, 3), (Rows{{1, 2, 3, 4}, {5, 0, 0, 0}, {0, 0, 0, 0}}));
}

std::string Art(int x, int y, int w, int h) {
  std::string s;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) s += "0123456789ABCDEF"[platform::LoadPixel(platform::TheScreen(), x + c, y + r) & 15];
    s += '\n';
  }
  return s;
}

// Narrow pictures: bits after the last column are cleared (pad bits set to 1 here), the
// columns after it stay black; YMin moves the picture down.
TEST(PcxPlacement, WidthMaskAndYMin) {
  struct Case { int width, yMin; const char* art; };  // columns 596..607 of rows yMin-1, yMin
  for (const Case& c : {Case{600, 0, "FFFF00000000\nFFFF00000000\n"},
                        Case{605, 0, "FFFFFFFFF000\nFFFFFFFFF000\n"},
                        Case{600, 30, "000000000000\nFFFF00000000\n"}}) {
    SCOPED_TRACE(c.width);
    testpcx::Spec s;
    s.width = c.width;
    s.height = 400;
    s.yMin = c.yMin;
    s.bytesPerLine = 80;
    s.padByte = 0xFF;
    const auto bytes = testpcx::Write(s, std::vector<uint8_t>(static_cast<size_t>(c.width) * 400, 15));
    Show(bytes, VideoMode::Vga640x480x16);
    EXPECT_EQ(Art(596, std::max(c.yMin - 1, 0), 12, 2), c.art);
    EXPECT_EQ(Art(630, 479, 10, 1), "0000000000\n");
  }
}

// One-plane pictures with rows of exactly 80 bytes still lose their padding bits: the
// columns after the last pixel stay black up to the screen's edge.
TEST(PcxPlacement, OnePlaneRowsOfEightyBytesAreMasked) {
  struct Case { int width, bits, screenWidth; VideoMode mode; };
  for (const Case& c : {Case{632, 1, 640, VideoMode::Cga640x200x2}, Case{633, 1, 640, VideoMode::Cga640x200x2},
                        Case{636, 1, 640, VideoMode::Cga640x200x2}, Case{639, 1, 640, VideoMode::Cga640x200x2},
                        Case{640, 1, 640, VideoMode::Cga640x200x2}, Case{316, 2, 320, VideoMode::Cga320x200x4},
                        Case{317, 2, 320, VideoMode::Cga320x200x4}, Case{319, 2, 320, VideoMode::Cga320x200x4},
                        Case{320, 2, 320, VideoMode::Cga320x200x4}}) {
    SCOPED_TRACE(c.width);
    testpcx::Spec s;
    s.width = c.width;
    s.height = 200;
    s.planes = 1;
    s.bits = c.bits;
    s.bytesPerLine = 80;
    s.padByte = 0xFF;
    const uint8_t colour = c.bits == 1 ? 1 : 3;
    Show(testpcx::Write(s, std::vector<uint8_t>(static_cast<size_t>(c.width) * 200, colour)), c.mode);
    const platform::Screen& scr = platform::TheScreen();
    for (int x = c.width - 2; x < c.screenWidth; ++x)
      EXPECT_EQ(platform::LoadPixel(scr, x, 100), x < c.width ? colour : 0) << "column " << x;
  }
}

TEST(PcxPalette, VersionFive256WithoutMarkerKeepsStandardColours) {
  auto bytes = ReadData("pil_8bit.pcx");
  bytes[bytes.size() - 769] = 0;
  Show(bytes, VideoMode::Mcga320x200x256);
  platform::Screen standard;
  standard.mode = VideoMode::Mcga320x200x256;
  platform::LoadDefaultPalette(standard);
  EXPECT_EQ(platform::TheScreen().dac, standard.dac);
}

// ---- the program ---------------------------------------------------------------------

const std::string kWord = TVT_LAUNCH_WORD;

TEST(PcxShowProgram, ShowsThePictureUntilAKey) {
  testutil::Sandbox box;
  const auto pic = ReadData("pil_8bit.pcx");
  box.Write("PICTURE.PCX", std::string(pic.begin(), pic.end()));
  // The file name matches in any case.
  // The keys waiting at the start are discarded: the key comes after a pause.
  auto r = box.Run("PCXSHOW", {"picture.pcx", kWord}, "wait 100\nkey Esc\n");
  EXPECT_EQ(r.status, 0) << r.out;
  testutil::Image shot, ref;
  ASSERT_TRUE(testutil::ReadPng(box.Path("shot.png"), shot));
  ASSERT_TRUE(testutil::ReadPng(std::string(TVT_TEST_DATA) + "/pcx/pil_8bit.png", ref));
  for (uint32_t& p : ref.rgb) p = Through6Bits(p);
  ASSERT_EQ(shot.width, 320);
  ExpectSamePicture(shot.rgb, ref.rgb, 320);
  // Without a key it keeps waiting (the headless run ends when its script is used up).
  EXPECT_EQ(box.Run("PCXSHOW", {"PICTURE.PCX", kWord}, "").status, 3);
}

TEST(PcxShowProgram, LaunchWordInSecondPlaceOnly) {
  testutil::Sandbox box;
  box.Write("P.PCX", std::string(128, '\0'));
  for (const auto& args : std::vector<std::vector<std::string>>{
           {kWord, "P.PCX"}, {"P.PCX"}, {"P.PCX", kWord, "X"}, {"P.PCX", "tvkineskop"}}) {
    SCOPED_TRACE(args.size());
    box.Remove("shot.png");
    auto r = box.Run("PCXSHOW", args, "key Esc\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(box.Path("shot.png")));
  }
}

TEST(PcxShowProgram, Messages) {
  testutil::Sandbox box;
  const auto im24 = ReadData("im_24bit.pcx");
  box.Write("TRUE.PCX", std::string(im24.begin(), im24.end()));
  box.Write("TEXT.PCX", std::string(200, 'x'));
  box.Write("SHORT.PCX", std::string(50, '\x0A'));
  std::filesystem::create_directory(box.Path("DIR.PCX"));
  const std::string longName(100, 'n');
  struct Case { std::string file, message; };
  const Case cases[] = {
      {longName, "Can't open file - " + longName.substr(0, 80)},
      {"SHORT.PCX", "Error reading file - SHORT.PCX"},
      {"DIR.PCX", "Error reading file - DIR.PCX"},
      {"TEXT.PCX", "This is not a valid PCX image file."},
      {"TRUE.PCX", "PCX file is in wrong format - It must be a CGA, EGA, VGA, or MCGA image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto r = box.Run("PCXSHOW", {c.file, kWord}, "");
    EXPECT_EQ(r.status, 0);
    // (the headless backend adds a note that it has no frame to write)
    EXPECT_TRUE(r.out.ends_with("ERROR\n" + c.message + "\n")) << r.out;
  }
}

}  // namespace

namespace {

// Every picture a lesson of the course shows through PCXSHOW is in the package, and PCXSHOW
// shows it exactly as its source PNG under content/scripts/pcx/ (16 colours, exact).
TEST(PcxShowProgram, EveryLessonPictureShowsAsItsSource) {
  namespace fs = std::filesystem;
  std::set<std::string> pictures;
  for (const auto& e : fs::directory_iterator(TVT_SOURCE_DIR "/content/scripts")) {
    if (e.path().extension() != ".dats") continue;
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line)) {
      const size_t at = line.find("RUN_PROGRAM PCXSHOW ");
      if (at == std::string::npos) continue;
      std::istringstream words(line.substr(at + 20));
      std::string name;
      words >> name;
      pictures.insert(name);
    }
  }
  for (const std::string& name : pictures) {
    SCOPED_TRACE(name);
    const std::string stem = name.substr(0, name.find('.'));
    testutil::Sandbox box;
    auto r = box.Run("PCXSHOW", {name, kWord}, "wait 100\nkey Esc\n");
    EXPECT_EQ(r.status, 0) << r.out;
    testutil::Image shot, ref;
    ASSERT_TRUE(testutil::ReadPng(box.Path("shot.png"), shot));
    ASSERT_TRUE(testutil::ReadPng(TVT_SOURCE_DIR "/content/scripts/pcx/" + stem + ".png", ref))
        << "no source picture for " << name;
    ASSERT_EQ(shot.width, ref.width);
    EXPECT_TRUE(shot.rgb == ref.rgb);
  }
}

}  // namespace

// The hardcopy encoders byte for byte, built from named fragments; each encoder's output
// read back by a small decoder here and compared with the screen; the printer channel's
// destinations and error state; the dispatch by printer type with its hand-offs.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

#include "platform/graph.h"
#include "platform/mazovia.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/print/printer_port.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/events.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Esc(std::string_view s) {
  Bytes b(1, 0x1B);
  for (char c : s) b.push_back(static_cast<uint8_t>(c));
  return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
  for (uint8_t c : b) a.push_back(c);
  return a;
}
Bytes Repeat(const Bytes& b, int n) {
  Bytes out;
  for (int i = 0; i < n; ++i) out = out + b;
  return out;
}
Bytes Zeros(int n) { return Bytes(static_cast<size_t>(n), 0); }

// PCL
const Bytes kReset = Esc("E");
const Bytes kPcl75Dpi = Esc("*t75R");
const Bytes kColumn6 = Esc("&a6C");
const Bytes kRow6 = Esc("&a6R");
const Bytes kRasterStart = Esc("*r1A");
const Bytes kRasterEnd = Esc("*rB");
const Bytes kRow54Bytes = Esc("*b54W");
const Bytes kPclHeader = kReset + kPcl75Dpi + kColumn6 + kRow6 + kRasterStart;
const Bytes kPclTrailer = kRasterEnd + kReset;
// 8-pin
const Bytes kLineSpacing24 = Esc("3") + Bytes{24};
const Bytes kDoubleDensity = Esc("*") + Bytes{1};
const Bytes kCount430 = {0x5C, 0x03};
const Bytes kCR = {0x0D}, kLF = {0x0A}, kFF = {0x0C};
// PaintJet
const Bytes kPj90Dpi = Esc("*t90R");
const Bytes kLeft720 = Esc("&a720H");
const Bytes kTop720 = Esc("&a720V");
const Bytes kFourPlanes = Esc("*r4U");
const Bytes kPlane54Bytes = Esc("*b54V");
const Bytes kColumnEnd = Esc("*b0W");

class Print : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
    gfx::InitGraph();
    tvt::ResetPrinterPort();
    tvt::ResetHardcopy();
    tvt::ResetShell();
    tvt::ResetEvents();
    tvt::PrinterPort().capture = &out;
    Fill(7);
  }
  void TearDown() override { tvt::ResetPrinterPort(); }
  static void Fill(uint8_t c) {
    auto& s = platform::TheScreen();
    std::fill(s.pixels.begin(), s.pixels.end(), c);
  }
  static void Px(int x, int y, uint8_t c) { platform::StorePixel(platform::TheScreen(), x, y, c); }
  // Offset of byte k of PCL raster row x.
  static size_t PclAt(int x, int k) {
    return kPclHeader.size() + static_cast<size_t>(x) * (kRow54Bytes.size() + 54) +
           kRow54Bytes.size() + k;
  }
  Bytes out;
};

const Bytes kPclAllPaper =
    kPclHeader + Repeat(kRow54Bytes + Zeros(54), 640) + kPclTrailer;

TEST_F(Print, PclMonoBytes) {
  tvt::PrintPclMono(429);
  EXPECT_EQ(out, kPclAllPaper);

  struct Case { const char* what; int x, y; uint8_t colour; int row, byte; uint8_t value; };
  for (const Case& c : {Case{"black at (0,429)", 0, 429, 0, 0, 0, 0x80},
                        Case{"white at (5,0)", 5, 0, 15, 5, 53, 0x04},
                        Case{"row 422 at (639,422)", 639, 422, 1, 639, 0, 0x01},
                        Case{"row 430 is not printed", 3, 430, 0, 0, 0, 0}}) {
    SCOPED_TRACE(c.what);
    Fill(7);
    Px(c.x, c.y, c.colour);
    out.clear();
    tvt::PrintPclMono(429);
    Bytes want = kPclAllPaper;
    want[PclAt(c.row, c.byte)] = c.value;
    EXPECT_EQ(out, want);
  }
}

TEST_F(Print, PclMonoLowBitsOfTheLastByteStayClear) {
  Fill(0);
  tvt::PrintPclMono(429);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(out[PclAt(x, 53)], 0xFC) << x;
    ASSERT_EQ(out[PclAt(x, 52)], 0xFF) << x;
  }
}

// Rows 426, 425, 423 of column 0 make byte 0 = 0x1A (bits 4, 3, 1).
TEST_F(Print, ByteOx1AIsReplacedInPclOnly) {
  Fill(0);
  for (int y = 0; y < 430; ++y) Px(0, y, 7);
  for (int y : {426, 425, 423}) Px(0, y, 0);
  tvt::PrintPclMono(429);
  EXPECT_EQ(out[PclAt(0, 0)], 0x18);

  // PaintJet plane 0: colour 1 on black.
  Fill(0);
  for (int y : {426, 425, 423}) Px(0, y, 1);
  out.clear();
  gfx::SetViewport(0, 0, 639, 429, true);
  tvt::PrintPaintJet();
  const Bytes head = kPlane54Bytes;
  const auto it = std::search(out.begin(), out.end(), head.begin(), head.end());
  ASSERT_NE(it, out.end());
  EXPECT_EQ(*(it + head.size()), 0x18);

  // 8-pin: columns 3, 4 and 6 of row 429 make the first column byte 0x1A, kept.
  Fill(7);
  for (int x : {3, 4, 6}) Px(x, 429, 0);
  out.clear();
  tvt::PrintEightPin(1, 2);
  const size_t first = kLineSpacing24.size() + kDoubleDensity.size() + kCount430.size();
  EXPECT_EQ(out[first], 0x1A);
  EXPECT_EQ(out[first + 1], 0x1A);
}

Bytes EightPinBand(const Bytes& columns) {
  return Repeat(kDoubleDensity + kCount430 + columns + kCR, 2) + kLF;
}

TEST_F(Print, EightPinBytes) {
  gfx::SetViewport(0, 0, 639, 429, true);
  tvt::PrintEightPin(1, 2);
  const Bytes paperBand = EightPinBand(Zeros(860));
  EXPECT_EQ(out, kLineSpacing24 + Repeat(paperBand, 80) + kFF);

  // Black at (0,429): the first column of the first band, sent twice.
  Px(0, 429, 0);
  out.clear();
  tvt::PrintEightPin(1, 2);
  Bytes first = Zeros(860);
  first[0] = first[1] = 0x80;
  EXPECT_EQ(out, kLineSpacing24 + EightPinBand(first) + Repeat(paperBand, 79) + kFF);
}

TEST_F(Print, EightPinModesAndNarrowViewport) {
  gfx::SetViewport(0, 0, 9, 0, true);  // 10 columns, 1 row: two bands, the second 2 wide
  Fill(0);
  struct Case { int mode; Bytes command; };
  for (const Case& c : {Case{0, Esc("*") + Bytes{0}}, Case{7, Esc("*") + Bytes{7}},
                        Case{-1, Esc("K")}, Case{-2, Esc("L")}, Case{-3, Esc("Y")},
                        Case{-4, Esc("Z")}}) {
    SCOPED_TRACE(c.mode);
    out.clear();
    tvt::PrintEightPin(c.mode, 1);
    const Bytes count = {2, 0};
    const Bytes fullBand = c.command + count + Bytes{0xFF, 0xFF} + kCR + kLF;
    const Bytes narrowBand = c.command + count + Bytes{0xC0, 0xC0} + kCR + kLF;
    EXPECT_EQ(out, kLineSpacing24 + fullBand + narrowBand + kFF);
  }
  for (int mode : {8, -5}) {
    out.clear();
    tvt::PrintEightPin(mode, 2);
    EXPECT_TRUE(out.empty()) << mode;
  }
}

TEST_F(Print, PaintJetHeaderAndPalette) {
  gfx::SetViewport(0, 0, 639, 429, true);
  tvt::PrintPaintJet();
  const Bytes firstColour = Esc("*v89A") + Esc("*v83B") + Esc("*v13C") + Esc("*v14I");
  const Bytes head = kReset + kPj90Dpi + kLeft720 + kTop720 + kFourPlanes + kRasterStart + firstColour;
  ASSERT_GE(out.size(), head.size());
  EXPECT_EQ(Bytes(out.begin(), out.begin() + head.size()), head);
  const Bytes lastColour = Esc("*v4A") + Esc("*v4B") + Esc("*v6C") + Esc("*v15I");
  // Colour 7 prints: planes 0..2 all ones, plane 3 zeros (54 bytes, the low 2 bits of the
  // last always clear).
  Bytes ones(54, 0xFF);
  ones[53] = 0xFC;
  const Bytes column = Repeat(kPlane54Bytes + ones, 3) + kPlane54Bytes + Zeros(54) + kColumnEnd;
  const Bytes tail = lastColour + Repeat(column, 640) + kRasterEnd + kReset;
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(Bytes(out.end() - tail.size(), out.end()), tail);
}

// ---- the output read back ---------------------------------------------------------

// A screen of every colour in shapes and seeded random dots.
void DrawSample() {
  std::mt19937 rng(7);
  for (int i = 0; i < 40; ++i) {
    gfx::SetFillStyle(gfx::SolidFill, static_cast<int>(rng() % 16));
    const int x = static_cast<int>(rng() % 600), y = static_cast<int>(rng() % 440);
    gfx::Bar(x, y, x + static_cast<int>(rng() % 90), y + static_cast<int>(rng() % 70));
  }
  for (int i = 0; i < 3000; ++i)
    platform::StorePixel(platform::TheScreen(), static_cast<int>(rng() % 640),
                         static_cast<int>(rng() % 480), static_cast<uint8_t>(rng() % 16));
}

// Reads a stream: skips bytes until `marker`, returns the position after it.
size_t After(const Bytes& b, size_t from, const Bytes& marker) {
  auto it = std::search(b.begin() + static_cast<long>(from), b.end(), marker.begin(), marker.end());
  return it == b.end() ? b.size() : static_cast<size_t>(it - b.begin()) + marker.size();
}

// The page as the printer would put it down: 430 rows of 640 screen pixels, the value
// each raster gives the pixel (ink 0/1, or a colour of four planes). PCL raster rows
// run along screen columns, bottom row first in the most significant bit.
std::vector<int> ReadPcl(const Bytes& b, const Bytes& rowCommand, int planes) {
  std::vector<int> page(640 * 430, 0);
  size_t at = 0;
  for (int x = 0; x < 640; ++x)
    for (int p = 0; p < planes; ++p) {
      at = After(b, at, rowCommand);
      for (int k = 0; k < 54 && at + k < b.size(); ++k)
        for (int j = 0; j < 8; ++j) {
          const int y = 429 - 8 * k - j;
          if (y >= 0 && (b[at + k] & (0x80 >> j))) page[y * 640 + x] |= 1 << p;
        }
    }
  return page;
}

// 8-pin: per band of 8 columns, each pass the command, 2 count bytes and every column
// byte twice, bottom row first; the passes must agree.
std::vector<int> ReadEightPin(const Bytes& b, int passes) {
  std::vector<int> page(640 * 430, 0);
  size_t at = kLineSpacing24.size();
  for (int x0 = 0; x0 < 640; x0 += 8) {
    std::vector<Bytes> strikes;
    for (int pass = 0; pass < passes; ++pass) {
      at += 3;
      const size_t n = b[at] | b[at + 1] << 8;
      strikes.emplace_back(b.begin() + static_cast<long>(at + 2), b.begin() + static_cast<long>(at + 2 + n));
      at += 2 + n + 1;  // and CR
    }
    at += 1;  // LF
    EXPECT_EQ(strikes[0], strikes[passes - 1]);
    for (int k = 0; k < 430; ++k) {
      EXPECT_EQ(strikes[0][2 * k], strikes[0][2 * k + 1]);
      for (int j = 0; j < 8; ++j)
        if (strikes[0][2 * k] & (0x80 >> j)) page[(429 - k) * 640 + x0 + j] = 1;
    }
  }
  return page;
}

TEST_F(Print, EachEncoderReadsBackAsTheScreen) {
  DrawSample();
  std::vector<int> ink(640 * 430), colour(640 * 430);
  for (int y = 0; y < 430; ++y)
    for (int x = 0; x < 640; ++x) {
      colour[y * 640 + x] = platform::LoadPixel(platform::TheScreen(), x, y);
      ink[y * 640 + x] = colour[y * 640 + x] != 7;
    }
  tvt::PrintPclMono(429);
  EXPECT_TRUE(ReadPcl(out, kRow54Bytes, 1) == ink) << "PCL";
  out.clear();
  gfx::SetViewport(0, 0, 639, 429, true);
  tvt::PrintEightPin(1, 2);
  EXPECT_TRUE(ReadEightPin(out, 2) == ink) << "8-pin";
  out.clear();
  tvt::PrintPaintJet();
  EXPECT_TRUE(ReadPcl(out, kPlane54Bytes, 4) == colour) << "PaintJet";
}

// ---- dispatch -------------------------------------------------------------------------

Bytes PrintAs(uint8_t type, Bytes& out) {
  out.clear();
  tvt::Shell().Settings.PrinterType = type;
  tvt::PrintScreenHardcopy();
  return out;
}

TEST_F(Print, TypesShareTheirFamilyBytesAndRestoreTheViewport) {
  DrawSample();
  const Bytes pcl = PrintAs(1, out);
  EXPECT_EQ(PrintAs(3, out), pcl);
  EXPECT_EQ(PrintAs(6, out), pcl);
  const Bytes dots = PrintAs(2, out);
  EXPECT_EQ(PrintAs(4, out), dots);
  EXPECT_EQ(dots.size(), kLineSpacing24.size() + 80 * (2 * (3 + 2 + 860 + 1) + 1) + 1);
  const gfx::Viewport v = gfx::State().view;
  EXPECT_EQ((std::vector<int>{v.x1, v.y1, v.x2, v.y2, v.clip}), (std::vector<int>{0, 0, 639, 479, 0}));
  EXPECT_FALSE(PrintAs(5, out).empty());
  EXPECT_TRUE(PrintAs(0, out).empty());
  EXPECT_TRUE(PrintAs(9, out).empty());
}

// Runs each case in a scratch directory.
class PrintFiles : public Print {
 protected:
  void SetUp() override {
    Print::SetUp();
    char tmpl[] = "/tmp/tvt-print-XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    tvt::PrinterPort().capture = nullptr;
    calls.clear();
    tvt::Hardcopy().runCommand = [](std::string_view p, std::string_view a) {
      calls.push_back(std::string(p) + "|" + std::string(a) + "|" +
                      (std::filesystem::exists("PRINTDRV.EXE") ? "renamed" : ""));
    };
    tvt::Hardcopy().beep = [] { calls.push_back("beep"); };
    tvt::Hardcopy().notice = [](std::string_view m, std::string_view t, bool save) {
      calls.push_back(std::string(m) + "|" + std::string(t) + (save ? "|save" : ""));
    };
  }
  void TearDown() override {
    Print::TearDown();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static std::string Read(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static inline std::vector<std::string> calls;
  std::filesystem::path dir_, old_;
};

TEST_F(PrintFiles, Destinations) {
  const std::string pcl(kPclAllPaper.begin(), kPclAllPaper.end());
  {
    platform::ScopedSetting none("TVT_PRINTER", std::nullopt);
    tvt::PrintPclMono(429);
    tvt::PrintPclMono(429);
    EXPECT_EQ(Read("PRINTER.PRN"), pcl + pcl);  // jobs are appended
  }
  {
    platform::ScopedSetting file("TVT_PRINTER", "file:out.prn");
    tvt::PrintPclMono(429);
    EXPECT_EQ(Read("out.prn"), pcl);
  }
  {
    platform::ScopedSetting pipe("TVT_PRINTER", "pipe:cat > piped.prn");
    tvt::PrintPclMono(429);
    EXPECT_EQ(Read("piped.prn"), pcl);  // the job ends when the command has its input
  }
  EXPECT_EQ(tvt::PrinterPort().error, 0);
}

TEST_F(PrintFiles, FailingDestinationSetsTheErrorUntilTheNextJob) {
  struct Case { const char* dest; uint8_t error; };
  for (const Case& c : {Case{"file:/dev/full", tvt::kPrinterOutOfPaper},
                        Case{"file:no/such/dir/x", tvt::kPrinterNotReady}}) {
    SCOPED_TRACE(c.dest);
    platform::ScopedSetting dest("TVT_PRINTER", c.dest);
    tvt::PrintPclMono(429);
    EXPECT_EQ(tvt::PrinterPort().error, c.error);
  }
  platform::ScopedSetting file("TVT_PRINTER", "file:after.prn");
  tvt::PrintPclMono(429);
  EXPECT_EQ(tvt::PrinterPort().error, 0);
  EXPECT_EQ(Read("after.prn").size(), kPclAllPaper.size());
}

TEST_F(PrintFiles, PrintScreenServiceWritesNumberedPictures) {
  platform::ScopedSetting cmd("TVT_PRINTSCREEN", "lp");
  PrintAs(7, out);
  PrintAs(7, out);
  EXPECT_TRUE(std::filesystem::exists("PRTSC001.PNG"));
  EXPECT_TRUE(std::filesystem::exists("PRTSC002.PNG"));
  EXPECT_EQ(calls, (std::vector<std::string>{"lp|PRTSC001.PNG|", "lp|PRTSC002.PNG|"}));
}

// On a full disk (here: a file-size limit) no picture is left behind, so the numbers are
// not used up by empty files.
TEST_F(PrintFiles, PrintScreenServiceOnAFullDisk) {
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit tiny = old;
  tiny.rlim_cur = 100;
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  PrintAs(7, out);
  PrintAs(7, out);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(std::filesystem::is_empty("."));
  EXPECT_TRUE(calls.empty());
}

TEST_F(PrintFiles, ExternalDriver) {
  PrintAs(8, out);
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "beep", std::string(MZ("Brak pliku PRINTER.DRV")) + "|" + std::string(MZ("Błąd")) + "|save"}));
  EXPECT_TRUE(std::filesystem::is_empty("."));

  calls.clear();
  std::ofstream("PRINTER.DRV") << "driver";
  PrintAs(8, out);
  EXPECT_EQ(calls, (std::vector<std::string>{"PRINTDRV.EXE||renamed"}));
  EXPECT_TRUE(std::filesystem::exists("PRINTER.DRV"));
  EXPECT_FALSE(std::filesystem::exists("PRINTDRV.EXE"));

  // A run killed while the driver ran left PRINTDRV.EXE alone: the next print recovers it.
  calls.clear();
  std::filesystem::rename("PRINTER.DRV", "PRINTDRV.EXE");
  PrintAs(8, out);
  EXPECT_EQ(calls, (std::vector<std::string>{"PRINTDRV.EXE||renamed"}));
  EXPECT_TRUE(std::filesystem::exists("PRINTER.DRV"));
  EXPECT_FALSE(std::filesystem::exists("PRINTDRV.EXE"));
}

}  // namespace

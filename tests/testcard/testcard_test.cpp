// The test card: pixels of the drawn card in the process, and PATTERN2 as a process with a
// fixed virtual clock (the clock's digits, the whole card as a golden image, no display).
#include "testcard/testcard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

using platform::LoadPixel;
using platform::TheScreen;

class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
    gfx::InitGraph();
    testcard::ResetCard();
    testcard::SetCardColours();
    testcard::CaptureClockImages();
    testcard::DrawCard();
    testcard::DrawClockFace();
  }
  void TearDown() override { platform::SetScreenMode(platform::VideoMode::Text); }
};

// One digit a column along row 259 (the top row of the sweeps).
std::string SweepColours(int x1, int count) {
  std::string out;
  for (int x = x1; x < x1 + count; ++x)
    out += static_cast<char>('0' + LoadPixel(TheScreen(), x, 259));
  return out;
}

TEST_F(CardTest, GreySweepsWalkTheScale) {
  struct Case { int x1; std::string colours; };
  const Case cases[] = {
      {135, "0123456789876543210"},    // one level a column, both ends turn
      {208, "1234678987643212"},       // level 5 left out
      {279, "02468986420246"},         // odd levels but 9 left out
      {357, "0369630369"},             // steps of three
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    EXPECT_EQ(SweepColours(c.x1, static_cast<int>(c.colours.size())), c.colours);
  }
  // The sweep's columns run from row 259 to row 332 in one colour.
  for (int x = 135; x <= 153; ++x)
    EXPECT_EQ(LoadPixel(TheScreen(), x, 332), LoadPixel(TheScreen(), x, 259)) << x;
  // The gaps between the sweeps keep the black of the disc.
  for (int x : {278, 355, 356}) EXPECT_EQ(LoadPixel(TheScreen(), x, 300), 0) << x;
}

// The glass colour of a pixel as the 6-bit components of the DAC.
std::array<int, 3> Glass(int x, int y) {
  const platform::Screen& s = TheScreen();
  const auto& c = s.dac[s.palette[LoadPixel(s, x, y) & 15]];
  return {c[0], c[1], c[2]};
}

TEST_F(CardTest, AreasShowTheCardsColours) {
  struct Case { const char* what; int x, y; std::array<int, 3> rgb; };
  const Case cases[] = {
      {"background", 20, 20, {35, 35, 35}},
      {"grid", 42, 20, {63, 63, 63}},
      {"disc", 310, 200, {0, 0, 0}},
      {"grey bar 1", 185, 350, {7, 7, 7}},
      {"grey bar 2", 222, 350, {14, 14, 14}},
      {"grey bar 3", 259, 350, {21, 21, 21}},
      {"grey bar 4", 296, 350, {28, 28, 28}},
      {"grey bar 5", 333, 350, {35, 35, 35}},
      {"grey bar 6", 370, 350, {42, 42, 42}},
      {"grey bar 7", 407, 350, {49, 49, 49}},
      {"grey bar 8", 444, 350, {56, 56, 56}},
      {"yellow segment", 250, 420, {46, 46, 0}},
      {"yellow band", 140, 180, {46, 46, 0}},
      {"cyan", 172, 149, {21, 63, 63}},
      {"green", 246, 149, {21, 63, 21}},
      {"magenta", 320, 149, {63, 21, 63}},
      {"red", 394, 149, {63, 21, 21}},
      {"blue", 470, 149, {21, 21, 63}},
      {"between the checks", 173, 149, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Glass(c.x, c.y), c.rgb) << c.what;
}

TEST_F(CardTest, ClockRedrawsOnlyChangedPairs) {
  testcard::UpdateClock({9, 5, 7, 0});
  // A mark in the top-left pixel of each pair's tens cell shows whether it was redrawn.
  const int pairs[3] = {testcard::kHourTensX, testcard::kMinuteTensX, testcard::kSecondTensX};
  auto mark = [&] {
    for (int x : pairs) platform::StorePixel(TheScreen(), x, testcard::kClockTop, 4);
  };
  auto marked = [&] {
    std::string out;
    for (int x : pairs) out += LoadPixel(TheScreen(), x, testcard::kClockTop) == 4 ? 'M' : '-';
    return out;
  };
  struct Step { platform::TimeOfDay t; const char* marks; };
  const Step steps[] = {
      {{9, 5, 7, 50}, "MMM"},
      {{9, 5, 8, 0}, "MM-"},
      {{9, 6, 0, 0}, "M--"},
      {{10, 0, 0, 0}, "--M"},  // the seconds stay 00
  };
  for (const Step& s : steps) {
    mark();
    testcard::UpdateClock(s.t);
    EXPECT_EQ(marked(), s.marks) << s.t.hour << ':' << s.t.minute << ':' << s.t.second;
  }
}

// ---- the program ---------------------------------------------------------------------

// A cell of a screenshot as art: '9' for the white of the digits, '.' for black.
std::string ShotCell(const testutil::Image& img, int x, int y, int w, int h) {
  std::string out;
  for (int r = y; r < y + h; ++r) {
    for (int c = x; c < x + w; ++c) {
      const uint32_t p = img.At(c, r);
      out += p == 0xFFFFFF ? '9' : p ? '?' : '.';
    }
    out += '\n';
  }
  return out;
}

// The same glyph drawn directly with the graphics layer, as the clock's cells expect it.
std::string GlyphCell(const char* text, int textX, int textY, int top, int w, int h) {
  platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  gfx::SetUserCharSize(7, 6, 1, 1);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  gfx::SetTextJustify(gfx::HCenterText, gfx::TopText);
  gfx::SetColour(9);
  if (*text) gfx::OutTextXY(textX, textY, text);
  std::string out;
  for (int r = top; r < top + h; ++r) {
    for (int c = 0; c < w; ++c) out += LoadPixel(TheScreen(), c, r) == 9 ? '9' : '.';
    out += '\n';
  }
  platform::SetScreenMode(platform::VideoMode::Text);
  return out;
}

TEST(Pattern2, ClockShowsTheTimeOfDay) {
  struct Case { const char* clock; const char* shown; };  // ' ' a blank cell
  const Case cases[] = {
      {"09:05:07", " 9:05:07"}, {"10:00:00", "10:00:00"}, {"23:59:59", "23:59:59"}};
  const int cellX[8] = {359, 379, 399, 407, 427, 447, 455, 475};
  testutil::Sandbox box;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    auto r = box.Run("PATTERN2.DLL", {}, "wait 1\nkey Esc\n", {{"TVT_CLOCK", c.clock}});
    ASSERT_EQ(r.status, 0) << r.out;
    testutil::Image img;
    ASSERT_TRUE(testutil::ReadPng(box.Path("shot.png"), img));
    for (int i = 0; i < 8; ++i) {
      const char ch = c.shown[i];
      SCOPED_TRACE(std::string("cell at x ") + std::to_string(cellX[i]) + " '" + ch + "'");
      if (ch == ':') {
        EXPECT_EQ(ShotCell(img, cellX[i], 228, 6, 29), GlyphCell(":", 4, -9, 0, 6, 29));
      } else {
        const char digit[2] = {ch == ' ' ? '\0' : ch, 0};
        EXPECT_EQ(ShotCell(img, cellX[i], 228, 18, 23), GlyphCell(digit, 10, 0, 6, 18, 23));
      }
    }
  }
}

TEST(Pattern2, WholeCard) {
  testutil::Sandbox box;
  auto r = box.Run("PATTERN2.DLL", {}, "wait 1\nkey Esc\n", {{"TVT_CLOCK", "09:05:07"}});
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::ExpectMatchesGolden(box.Path("shot.png"), "testcard.png");
}

TEST(Pattern2, KeyEndsTheRunAndTheClockKeepsGoing) {
  testutil::Sandbox box;
  auto r = box.Run("PATTERN2.DLL", {}, "wait 3000\nshot later.png\nkey Enter\n",
                   {{"TVT_CLOCK", "09:59:58"}});
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::Image img;
  ASSERT_TRUE(testutil::ReadPng(box.Path("later.png"), img));
  EXPECT_EQ(ShotCell(img, 359, 228, 18, 23), GlyphCell("1", 10, 0, 6, 18, 23)) << "10:00:01";
  EXPECT_EQ(ShotCell(img, 475, 228, 18, 23), GlyphCell("1", 10, 0, 6, 18, 23)) << "10:00:01";
  // Without a key the card waits; the input script's end stops it.
  EXPECT_EQ(box.Run("PATTERN2.DLL", {}, "wait 1000\n").status, 3);
}

TEST(Pattern2, NoDisplay) {
  testutil::Sandbox box;
  auto r = box.Run("PATTERN2.DLL", {}, "", {{"TVT_VIDEO", "sdl"}, {"DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", "x11"}, {"WAYLAND_DISPLAY", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Blad nr -2\n"), std::string::npos) << r.out;
}

}  // namespace

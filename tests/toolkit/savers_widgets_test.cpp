// Savers, widgets and Polish-letter output, by their pixels.
#include "tests/toolkit/fixture.h"
#include "tvtutor/toolkit/text.h"

namespace {

class Savers : public ScreenTest {
 protected:
  static void Paint(uint8_t c) { std::fill(platform::TheScreen().pixels.begin(), platform::TheScreen().pixels.end(), c); }
};

TEST_F(Savers, AreaEdgesRoundDownToBytes) {
  Paint(5);
  tvt::SaveArea(1, 100, 638, 202);   // columns 0..631, rows 100..201
  Paint(9);
  tvt::RestoreArea();
  EXPECT_EQ(Px(0, 100), 5);
  EXPECT_EQ(Px(631, 201), 5);
  EXPECT_EQ(Px(632, 150), 9);        // not saved
  EXPECT_EQ(Px(100, 202), 9);
  EXPECT_EQ(Px(100, 99), 9);
  tvt::RestoreArea();                // empty slot: nothing
  EXPECT_EQ(Px(632, 150), 9);
}

TEST_F(Savers, NarrowAreaSavesNothing) {
  Paint(5);
  tvt::SaveArea(9, 0, 15, 10);       // 8..8 after rounding: n = 0
  EXPECT_TRUE(tvt::Savers().areaUsed);
  Paint(9);
  tvt::RestoreArea();
  EXPECT_EQ(CountColour(5), 0);
}

TEST_F(Savers, BandsAreWholeRowsAndDoNotNest) {
  Paint(5);
  tvt::SaveBand(0, 10);              // like (1, 10): rows 0..9
  Paint(7);
  tvt::SaveBand(20, 30);             // ignored: the slot holds the first band
  Paint(9);
  tvt::RestoreBand(1);
  EXPECT_EQ(Px(0, 0), 5);
  EXPECT_EQ(Px(639, 9), 5);
  EXPECT_EQ(Px(0, 10), 9);
  EXPECT_EQ(Px(0, 25), 9);
  Paint(2);
  tvt::RestoreBand(1);               // nothing saved: no change
  EXPECT_EQ(CountColour(2), 640 * 480);
}

class Widgets : public ScreenTest {};

TEST_F(Widgets, ButtonEdges) {
  tvt::DrawButton(10, 10, 20, 16, 1, 7, 15, 6, "");
  EXPECT_EQ(Art(10, 10, 11, 7),
            "11111111111\n"
            "1FFFFFFFF61\n"
            "1FFFFFFF661\n"
            "1FF77777661\n"
            "1F666666661\n"
            "16666666661\n"
            "11111111111\n");
  const tvt::ButtonRec& b = tvt::Widgets().ButtonTable[1];
  EXPECT_EQ(tvt::Widgets().ButtonCount, 1);
  EXPECT_EQ(b.X2, 20);
  EXPECT_EQ(b.ShadowEdge, 6);
}

TEST_F(Widgets, FocusRing) {
  tvt::DrawButton(10, 10, 20, 16, 1, 7, 15, 6, "");
  tvt::FocusButton(1);
  EXPECT_EQ(Px(9, 9), 15);
  EXPECT_EQ(Px(8, 8), 15);
  EXPECT_EQ(Px(22, 18), 15);
  tvt::UnfocusButton(1);
  EXPECT_EQ(Px(8, 8), 9);
  EXPECT_EQ(Px(21, 17), 9);
}

TEST_F(Widgets, TrackButtonsWithoutHit) {
  tvt::DrawButton(10, 10, 20, 16, 1, 7, 15, 6, "");
  tvt::DrawButton(15, 12, 40, 30, 1, 7, 15, 6, "");
  EXPECT_EQ(tvt::TrackButtons(1, 2, 100, 100), 0);
  EXPECT_EQ(tvt::TrackButtons(2, 1, 15, 12), 0);   // first > last
  EXPECT_EQ(tvt::TrackButtons(1, 0, 15, 12), 0);   // empty range
}

TEST_F(Widgets, WindowWithShadow) {
  std::fill(platform::TheScreen().pixels.begin(), platform::TheScreen().pixels.end(), 9);
  tvt::DrawWindow(100, 100, 200, 150, "", true);
  EXPECT_EQ(Px(100, 100), 0);    // outline
  EXPECT_EQ(Px(101, 101), 15);
  EXPECT_EQ(Px(102, 102), 0);
  EXPECT_EQ(Px(103, 103), 6);    // title bar
  EXPECT_EQ(Px(197, 124), 6);
  EXPECT_EQ(Px(150, 125), 7);    // face
  EXPECT_EQ(Px(211, 161), 0);    // shadow corner
  EXPECT_EQ(Px(201, 111), 9);    // the shadow starts 12 rows down ...
  EXPECT_EQ(Px(109, 155), 9);    // ... and 10 columns in
}

class PolishText : public ScreenTest {};

TEST_F(PolishText, MarksOverBaseLetters) {
  struct Case { unsigned char byte; char base; std::vector<std::pair<int, int>> mark; };
  const Case cases[] = {
      {0xA7, 'z', {{2, 0}, {3, 0}, {2, -1}, {3, -1}}},                  // ż
      {0xA2, 'o', {{3, 0}, {4, 0}, {4, -1}, {5, -1}}},                  // ó
      {0x92, 'l', {{2, 4}, {3, 3}, {4, 2}, {5, 1}}},                    // ł
      {0x8D, 'c', {{3, 0}, {4, 0}, {4, -1}, {5, -1}}},                  // ć
      {0x8F, 'A', {{5, 7}, {5, 8}, {6, 8}}},                            // Ą
      {0xA1, 'Z', {{3, -2}, {4, -2}, {3, -3}, {4, -3}}},                // Ż
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    SetUp();
    gfx::SetColour(14);
    gfx::OutTextXY(100, 100, std::string(1, c.base));
    const std::string plain = Art(98, 96, 12, 14);
    SetUp();
    gfx::SetColour(14);
    tvt::PolishOutTextXY(100, 100, std::string(1, static_cast<char>(c.byte)));
    std::string expected = plain;
    for (auto [dx, dy] : c.mark) expected[(dy + 4) * 13 + dx + 2] = 'E';
    EXPECT_EQ(Art(98, 96, 12, 14), expected);
  }
}

TEST_F(PolishText, PositionAdvancesAndIsRestored) {
  gfx::MoveTo(7, 9);
  tvt::PolishOutTextXY(100, 100, "\x86z");
  EXPECT_EQ(gfx::GetX(), 7);
  EXPECT_EQ(gfx::GetY(), 9);
  gfx::MoveTo(0, 0);
  tvt::PolishOutText("\x86\x80");    // 0x80 is no Polish letter: drawn unchanged
  EXPECT_EQ(gfx::GetX(), 16);
}

}  // namespace

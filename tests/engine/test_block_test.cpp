// The test block: the run of a topic test and of the general test, the question page's
// commands and input, the feedback on a wrong answer, the information window, the gauge,
// the statistics chart and the test menu.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/platform.h"
#include "tvtutor/engine/statistics.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/test_menu.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/toolkit/random.h"

namespace {

using enginetest::Cmd;
using enginetest::End;
using tvt::Engine;
using tvt::Tests;

std::string Label(int page) { return "[" + std::to_string(page); }

// A question page: the text, `answers` answers, the right one, the buttons; `extra` lines
// run first (after CLEAR_QUESTION).
std::vector<std::string> Question(int page, int answers, int right,
                                  const std::vector<std::string>& extra = {}) {
  std::vector<std::string> l = {Label(page), Cmd(41)};
  l.insert(l.end(), extra.begin(), extra.end());
  l.push_back(Cmd(0, "Pytanie " + std::to_string(page)));
  for (int a = 1; a <= answers; ++a) {
    l.push_back(Cmd(25, std::to_string(a)));
    l.push_back(Cmd(0, "odpowiedz " + std::to_string(a)));
  }
  l.push_back(Cmd(26, std::to_string(right)));
  l.push_back(Cmd(40));
  l.push_back(End());
  return l;
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}
const std::string kRight = "key Alt+1\nkey Enter\n";             // answer 1, close the notice
const std::string kWrong = "key Alt+2\nkey Enter\nkey Enter\n";  // answer 2, notice, Kontynuacja

// Colours of screenshots (the default palette).
constexpr uint32_t kGreen = 0x00AA00, kRed = 0xAA0000, kBrown = 0xAA5500, kGrey = 0xAAAAAA;

constexpr const char* kFirst = "SCHBLOKM.TST";  // topic entry 2
std::string_view FirstTopic() { return engine::TopicTable[1].name; }

class TestBlockTest : public enginetest::EngineTest {
 protected:
  void Begin(const std::string& input = "") {
    EngineTest::Begin(input);
    tvt::ResetTests();
    tvt::SeedRandom(1);
    tvt::Loader().DrawTestScreen = tvt::DrawTestScreen;
  }
  void WriteTest(const std::string& name, const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> lines;
    for (const auto& p : pages) lines.insert(lines.end(), p.begin(), p.end());
    WriteFile(name, enginetest::ScriptFile(lines));
  }
  // Every page adds its number to register A as a base-4 digit, so A spells the order.
  static std::vector<std::vector<std::string>> CountingPages(int n, const std::string& count = "") {
    std::vector<std::vector<std::string>> pages;
    for (int p = 1; p <= n; ++p) {
      std::vector<std::string> extra = {Cmd(20, "%A*4+" + std::to_string(p))};
      if (p == 1 && !count.empty()) extra.push_back(Cmd(42, count));
      pages.push_back(Question(p, 2, 1, extra));
    }
    return pages;
  }
  static std::vector<int> Order(double a) {
    std::vector<int> pages;
    for (auto v = static_cast<long>(a); v > 0; v /= 4) pages.insert(pages.begin(), int(v % 4));
    return pages;
  }
  static void TopicRun() {
    Tests().PerTopicTest = true;
    Tests().TotalAsked = Tests().TotalRight = 0;
  }
  // The first row of the gauge's green mark in a screenshot, 0 when there is none.
  int GaugeTop(const std::string& shot) {
    testutil::Image img;
    if (!testutil::ReadPng(Path(shot), img)) return 0;
    for (int y = 20; y <= 410; ++y)
      if (img.At(617, y) == kGreen) return y;
    return 0;
  }
};

TEST_F(TestBlockTest, TopicTestAsksItsBlockPageOneFirst) {
  struct Case { std::string count; int asked; };
  for (const Case& c : {Case{"", 10}, Case{"4", 4}, Case{"0", 1}}) {
    SCOPED_TRACE("QUESTION_COUNT " + c.count);
    Begin(Repeat(kRight, c.asked) + "key Esc\n");
    WriteTest(kFirst, CountingPages(3, c.count));
    TopicRun();
    EXPECT_TRUE(tvt::RunTest(FirstTopic()));
    const std::vector<int> order = Order(Engine().Registers[0]);
    ASSERT_EQ(order.size(), size_t(c.asked));
    EXPECT_EQ(order[0], 1);
    if (c.asked == 10) {
      EXPECT_NE(std::count(order.begin(), order.end(), 1), 10);  // the others at random
    }
    EXPECT_EQ(Tests().TopicStats[2].Right, c.asked);
    EXPECT_EQ(Tests().TopicStats[2].Asked, c.asked);
    EXPECT_TRUE(Tests().TopicDone[2]);
    EXPECT_EQ(Tests().TotalAsked, c.asked);
    EXPECT_EQ(Tests().TotalRight, c.asked);
    EXPECT_EQ(Engine().Script.ScriptLineCount, 0);  // freed
  }
}

TEST_F(TestBlockTest, AltKeysAnswerOnlyTheAnswersShown) {
  // Three answers, the third right: Alt+4 does nothing, Alt+3 answers.
  Begin("key Alt+4\nkey Alt+3\nkey Enter\nkey Esc\n");
  WriteTest(kFirst, {Question(1, 3, 3, {Cmd(42, "1")})});
  TopicRun();
  EXPECT_TRUE(tvt::RunTest(FirstTopic()));
  EXPECT_EQ(Tests().TopicStats[2].Right, 1);
  EXPECT_EQ(Tests().TopicStats[2].Asked, 1);
}

TEST_F(TestBlockTest, EscInTheThirdQuestionAbortsButRecordsAndShowsTheChart) {
  for (bool doneBefore : {false, true}) {
    SCOPED_TRACE(doneBefore);
    Begin(kRight + kRight + "key Esc\nshot chart.png\nkey Esc\n");
    WriteTest(kFirst, CountingPages(3));
    Tests().TopicDone[2] = doneBefore;
    Tests().TopicStats[2] = {5, 9};
    TopicRun();
    EXPECT_FALSE(tvt::RunTest(FirstTopic()));
    EXPECT_TRUE(Tests().TestAborted);
    EXPECT_EQ(Tests().TopicStats[2].Right, 0);
    EXPECT_EQ(Tests().TopicStats[2].Asked, 3);
    EXPECT_EQ(Tests().TopicDone[2], doneBefore);
    EXPECT_EQ(ShotPixel("chart.png", 300, 79), kBrown);  // the chart window's title bar
  }
}

TEST_F(TestBlockTest, InformationWindowCountsTheQuestionBeingAsked) {
  // Question 4 after two right answers and one wrong: 2 right, 1 wrong in the block.
  Begin(kRight + kRight + kWrong + "key Alt+I\nshot info.png\nkey Esc\nkey Esc\nkey Esc\n");
  WriteTest(kFirst, CountingPages(3));
  TopicRun();
  tvt::RunTest(FirstTopic());

  // The same window drawn with the expected figures over a blank screen.
  Begin("shot expected.png\nkey Esc\n");
  Tests().PerTopicTest = true;
  tvt::ShowTestInfo(10, 2, 1, 4, 2, 1, 10);
  testutil::Image got, want;
  ASSERT_TRUE(testutil::ReadPng(Path("info.png"), got));
  ASSERT_TRUE(testutil::ReadPng(Path("expected.png"), want));
  int differ = 0;
  for (int y = 150; y <= 250; ++y)
    for (int x = 125; x <= 520; ++x) differ += got.At(x, y) != want.At(x, y);
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(tvt::Widgets().ButtonCount, 0);  // the close button is gone again
}

TEST_F(TestBlockTest, WrongAnswerPaintsTheRightAnswersBand) {
  struct Case { uint8_t right; int top; };
  for (const Case& c : {Case{2, 230}, Case{4, 350}, Case{0, -1}, Case{7, -1}}) {
    SCOPED_TRACE(int(c.right));
    Begin("key Enter\nkey Enter\n");
    Fill(0, 0, 639, 479, 7);
    Fill(140, 160, 610, 420, 0);  // "text" over every answer block and beyond their edges
    Engine().EmphasisColour = 12;
    tvt::Widgets().ButtonCount = 4;  // MENU, INFO... and two answer buttons
    Tests().AnswerCount = 2;
    tvt::ShowWrongAnswer(c.right);
    for (int y = 160; y <= 420; y += 5)
      for (int x : {149, 150, 400, 597, 598}) {
        const bool band = c.top >= 0 && y >= c.top && y <= c.top + 60 && x >= 150 && x <= 597;
        ASSERT_EQ(Px(x, y), band ? 12 : 0) << x << "," << y;
      }
    EXPECT_EQ(Px(300, 200 + 150), c.top == 350 ? 12 : 0);
    EXPECT_EQ(tvt::Widgets().ButtonCount, 2);
    EXPECT_EQ(Px(300, 455), 7);  // the bar under "Kontynuacja" is back
  }
}

TEST_F(TestBlockTest, AnswerTextGoesIntoItsBlock) {
  Begin();
  std::vector<std::string> page = {Label(1), Cmd(41), Cmd(25, "3"), Cmd(0, "Trzecia"),
                                   Cmd(0, "Trzecia"), Cmd(12), Cmd(0, "Pytanie"), End()};
  WriteTest(kFirst, {page});
  ASSERT_TRUE(tvt::LoadScript(FirstTopic(), engine::ScriptKind::Test));
  for (size_t i = 2; i + 1 < page.size(); ++i) tvt::ExecuteTestCommand(page[i]);
  auto inked = [&](int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      for (int x = 150; x < 220; ++x)
        if (Px(x, y) != 7) return true;
    return false;
  };
  EXPECT_TRUE(inked(295, 302));   // answer 3, first line
  EXPECT_TRUE(inked(309, 316));   // its second line, 14 below
  EXPECT_FALSE(inked(175, 290));  // blocks 1 and 2 untouched
  EXPECT_EQ(Tests().AnswerCount, 3);
  EXPECT_EQ(Tests().CurrentAnswer, 0);  // RESET_PAGE: the question text again, at the pen
  EXPECT_EQ(Engine().PenY, 14);
}

TEST_F(TestBlockTest, QuestionPageWithoutLabelEndsTheRun) {
  Begin(Repeat(kRight, 10) + "key Esc\n");
  // Labels 1 and 5: LabelCount 2, so a draw of page 2 finds no page.
  WriteTest(kFirst, {Question(1, 2, 1), Question(5, 2, 1)});
  TopicRun();
  EXPECT_TRUE(tvt::RunTest(FirstTopic()));
  EXPECT_LT(Tests().TopicStats[2].Asked, 10);
  EXPECT_EQ(Tests().TopicStats[2].Right + 1, Tests().TopicStats[2].Asked);
  EXPECT_TRUE(Tests().TopicDone[2]);
}

TEST_F(TestBlockTest, GeneralTestOfFiveRunsTheGaugeOverTheSeries) {
  std::string input;
  for (int q = 1; q <= 5; ++q) input += "shot q" + std::to_string(q) + ".png\n" + kRight;
  input += "shot chart.png\nkey Esc\n";
  Begin(input);
  for (size_t n = 2; n <= engine::TopicCount; ++n)
    WriteTest(engine::ScriptFileName(n, engine::ScriptKind::Test), {Question(1, 2, 1)});
  Tests().GeneralTestLength = 5;
  tvt::RunGeneralTest();
  // 0, 0.25, 0.5, 0.75, 1 of 350 pixels below row 23.
  const int tops[] = {23, 111, 198, 286, 373};
  for (int q = 1; q <= 5; ++q)
    EXPECT_EQ(GaugeTop("q" + std::to_string(q) + ".png"), tops[q - 1]) << "question " << q;
  EXPECT_EQ(ShotPixel("chart.png", 300, 79), kBrown);
  EXPECT_EQ(Tests().TotalAsked, 5);
  EXPECT_EQ(Tests().TotalRight, 5);
  int asked = 0, right = 0;
  for (const tvt::TopicResult& s : Tests().TopicStats) asked += s.Asked, right += s.Right;
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(right, 5);
}

TEST(BarLength, RightShareOf230Pixels) {
  struct Case { uint16_t right, asked; int16_t len; };
  for (const Case& c : {Case{7, 10, 161}, Case{300, 400, 172}, Case{0, 0, 0}, Case{0, 3, 0},
                        Case{65535, 65535, 230}, Case{10, 3, 230}}) {
    SCOPED_TRACE(std::to_string(c.right) + "/" + std::to_string(c.asked));
    EXPECT_EQ(tvt::BarLength(c.right, c.asked), c.len);
  }
}

TEST_F(TestBlockTest, ChartBarsAndNameColours) {
  Begin("key Esc\n");
  Tests().TopicStats[2] = {7, 10};
  Tests().TopicDone[2] = true;
  Tests().TopicStats[22] = {300, 400};
  tvt::StatisticsChart(false);
  auto row = [](int i) { return 14 * i + 79; };
  EXPECT_EQ(Px(461, row(2)), 4);
  EXPECT_EQ(Px(462, row(2)), 7);
  EXPECT_EQ(Px(471, row(22)), 4);  // 472, the last, lies under the dotted 75 % mark
  EXPECT_EQ(Px(473, row(22)), 7);
  EXPECT_EQ(Px(300, row(3)), 4);  // never tested: the one-pixel column
  EXPECT_EQ(Px(301, row(3)), 7);
  auto inks = [&](int i, int colour) {
    for (int y = 14 * i + 77; y < 14 * i + 85; ++y)
      for (int x = 110; x < 280; ++x)
        if (Px(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(inks(2, 0));
  EXPECT_FALSE(inks(2, 15));
  EXPECT_TRUE(inks(22, 15));  // asked in a general test that was never finished
  EXPECT_FALSE(inks(22, 0));
  EXPECT_EQ(Px(530, 200), 15);  // the 100 % mark
}

TEST_F(TestBlockTest, ResetFromTheMenuOnlyAndTheScreenComesBack) {
  struct Case { const char* how; bool fromMenu; bool resets; };
  for (const Case& c : {Case{"click 526 83 left\n", true, true}, Case{"key Alt+K\n", true, true},
                        Case{"key Alt+K\n", false, false}}) {
    SCOPED_TRACE(std::string(c.how) + (c.fromMenu ? " menu" : " end of test"));
    Begin(std::string(c.how) + "shot reset.png\nkey Enter\n");
    Fill(0, 0, 639, 479, 9);
    tvt::Widgets().ButtonCount = 26;
    Tests().TopicStats[5] = {3, 4};
    Tests().TopicDone[5] = true;
    const std::vector<uint8_t> before = Screen();
    tvt::StatisticsChart(c.fromMenu);
    EXPECT_EQ(Tests().TopicStats[5].Asked, c.resets ? 0 : 4);
    EXPECT_EQ(Tests().TopicDone[5], !c.resets);
    EXPECT_EQ(ShotPixel("reset.png", 340, 14 * 5 + 79), c.resets ? kGrey : kRed);
    EXPECT_EQ(tvt::Widgets().ButtonCount, 26);
    if (c.fromMenu) {
      EXPECT_EQ(Screen(), before);
    }
  }
}

TEST(TestMenuFocus, CycleThroughAllButtons) {
  const std::vector<int> cycle = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                  14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 22, 23};
  for (size_t i = 0; i < cycle.size(); ++i) {
    const auto here = static_cast<uint8_t>(cycle[i]);
    EXPECT_EQ(tvt::NextTestFocus(here, true), cycle[(i + 1) % cycle.size()]) << cycle[i];
    EXPECT_EQ(tvt::NextTestFocus(here, false), cycle[(i + cycle.size() - 1) % cycle.size()])
        << cycle[i];
  }
}

TEST_F(TestBlockTest, MenuSelectorStopsAt5And200WithABeep) {
  Set("TVT_TONES", Path("tones.txt"));
  struct Case { int start; std::string input; int end; int beeps; };
  const std::string fewer = "click 260 122 left\n", more = "click 380 122 left\n";
  // Focus to button 26 from 1: 21 steps to 24, then 25, 26; Enter there adds one.
  const std::string focus26 = Repeat("key Tab\n", 23) + "key Enter\n";
  for (const Case& c : {Case{6, fewer + fewer, 5, 1}, Case{199, more + more, 200, 1},
                        Case{10, focus26, 11, 0}}) {
    SCOPED_TRACE(c.input);
    Begin(c.input + "shot box.png\nkey Esc\n");
    Tests().GeneralTestLength = static_cast<uint8_t>(c.start);
    tvt::TestMenu();
    EXPECT_EQ(Tests().GeneralTestLength, c.end);
    platform::Shutdown();
    std::ifstream tones(Path("tones.txt"));
    int beeps = 0;
    for (std::string l; std::getline(tones, l);) beeps += l == "500 100";
    EXPECT_EQ(beeps, c.beeps);
  }
}

TEST_F(TestBlockTest, MenuRunsTheChosenTopicAndInfoLeavesItUnchanged) {
  // "Chrominancja" (button 10: column 1, row 2) takes CHROMIN.TST.
  Begin("click 320 285 left\n" + kRight + "key Esc\nshot menu.png\n"
        "click 565 80 left\nkey Esc\nshot after.png\nkey Esc\n");
  WriteTest("CHROMIN.TST", {Question(1, 2, 1, {Cmd(42, "1")})});
  tvt::TestMenu();
  EXPECT_EQ(Tests().TopicStats[11].Right, 1);
  EXPECT_EQ(Tests().TopicStats[11].Asked, 1);
  testutil::Image a, b;
  ASSERT_TRUE(testutil::ReadPng(Path("menu.png"), a));
  ASSERT_TRUE(testutil::ReadPng(Path("after.png"), b));
  EXPECT_TRUE(a.rgb == b.rgb);
}

}  // namespace

// The page interpreter: commands, loops, clipping, jumps, the waiting loop and its input.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/mazovia.h"

#include "engine_fixture.h"
#include "platform/platform.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/page_tools.h"

using namespace enginetest;
using tvt::Engine;

namespace {

enum : uint8_t {
  TEXT = 0, MOVE_PEN = 3, SET_COLOURS = 4, SPECIAL = 9, CLEAR_PAGE = 10, SET_VARIABLE = 11,
  RESET_PAGE = 12, LINE = 13, REPEAT = 18, END_REPEAT = 19, CALC_A = 20, CALC_B = 21,
  GOTO_PAGE = 24, LOAD_REGISTERS = 28
};

std::string Label(int page) { return "[" + std::to_string(page); }

class LessonTest : public EngineTest {};

TEST_F(LessonTest, RepeatRunsItsLinesAtLeastOnce) {
  for (auto [n, runs] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
    SCOPED_TRACE(n);
    Begin();
    Use({Label(1), Cmd(REPEAT, std::to_string(n)), Cmd(CALC_A, "%A+1"), Cmd(END_REPEAT),
         Cmd(GOTO_PAGE, "0"), End()});
    EXPECT_EQ(tvt::RunPage(1), 0);
    EXPECT_EQ(Engine().Registers[0], runs);
  }
}

TEST_F(LessonTest, LineIsClippedToThePageArea) {
  Begin();
  Fill(0, 0, 639, 479, 7);
  Engine().InkColour = 1;
  Use({Label(1), Cmd(LINE, "0, 500, 100, 600"), Cmd(GOTO_PAGE, "0"), End()});
  tvt::RunPage(1);
  // FastLine leaves the right end of a horizontal line unset.
  for (int x = 0; x < 100; ++x) ASSERT_EQ(Px(x, 429), 1) << x;
  EXPECT_EQ(Px(100, 429), 7);
  EXPECT_EQ(Px(50, 428), 7);
  EXPECT_EQ(Px(50, 430), 7);
  EXPECT_EQ(tvt::ClipY(-5), -5);
}

TEST_F(LessonTest, GotoPageSkipsTheRestOfThePage) {
  Begin();
  Use({Label(1), Cmd(CALC_A, "1"), Cmd(GOTO_PAGE, "3*2+1"), Cmd(CALC_A, "5"), End()});
  EXPECT_EQ(tvt::RunPage(1), 7);
  EXPECT_EQ(Engine().Registers[0], 1);
}

TEST_F(LessonTest, PagesWithoutLabelEndTheLesson) {
  Begin();
  Use({Label(2), End()});
  EXPECT_EQ(tvt::RunPage(1), 0);
  EXPECT_EQ(tvt::RunPage(1001), 0);
}

TEST_F(LessonTest, NextPageFollowsNumbersNotStorage) {
  Begin("key Enter\nkey PgDn\n");
  Use({Label(13), Cmd(CALC_B, "13"), End(), Label(12), Cmd(CALC_B, "12"), End()});
  EXPECT_EQ(tvt::RunPage(12), 13);
  EXPECT_EQ(Engine().Registers[1], 12);
  EXPECT_EQ(tvt::RunPage(13), 14);
  EXPECT_EQ(Engine().Registers[1], 13);
}

TEST_F(LessonTest, ResetPageAndLoadRegisters) {
  Begin();
  Use({Label(1), Cmd(27, "3, 12"), Cmd(SET_COLOURS, "1, 2"), Cmd(MOVE_PEN, "-7, 40"),
       Cmd(SET_VARIABLE, "5=9"), Cmd(LOAD_REGISTERS), Cmd(GOTO_PAGE, "0"), End(),
       Label(2), Cmd(MOVE_PEN, "1,1"), Cmd(RESET_PAGE), Cmd(GOTO_PAGE, "0"), End()});
  tvt::RunPage(1);
  const auto& e = Engine();
  EXPECT_EQ(e.Registers, (engine::RealRegisters{3, 12, -7, 40}));
  EXPECT_EQ(e.ScriptVariables[5], 9);
  EXPECT_EQ(e.InkColour, 1);
  HotArea(1, 0, 0, 10, 10);
  tvt::RunPage(2);
  EXPECT_EQ(e.InkColour, 3);
  EXPECT_EQ(e.EmphasisColour, 12);
  EXPECT_EQ(e.ScriptVariables[5], 0);
  EXPECT_EQ(e.Registers, (engine::RealRegisters{}));
  EXPECT_EQ(e.PenX, 0);
  EXPECT_FALSE(tvt::Pictures().HotAreasLoaded);
}

// Variables outside 1..50 are ignored rather than written past the table.
TEST_F(LessonTest, SetVariableOutsideTheTableIsIgnored) {
  Begin();
  Use({Label(1), Cmd(SET_VARIABLE, "0=4"), Cmd(SET_VARIABLE, "51=4"),
       Cmd(SET_VARIABLE, "50=4"), Cmd(GOTO_PAGE, "0"), End()});
  tvt::RunPage(1);
  EXPECT_EQ(Engine().ScriptVariables[0], 0);
  EXPECT_EQ(Engine().ScriptVariables[50], 4);
}

TEST_F(LessonTest, SpecialOperations) {
  Set("TVT_CLOCK", "13:45:30");
  Begin();
  auto& r = Engine().Registers;
  Use({Label(1), Cmd(CALC_A, "11264"), Cmd(23, "33"), Cmd(SPECIAL, "10"),  // 21/2C
       Cmd(GOTO_PAGE, "0"), End(),
       Label(2), Cmd(CALC_A, "5"), Cmd(CALC_B, "6"), Cmd(22, "7"), Cmd(23, "99"),
       Cmd(SPECIAL, "10"), Cmd(GOTO_PAGE, "0"), End(),
       Label(3), Cmd(CALC_A, "2"), Cmd(SPECIAL, "3"), Cmd(SPECIAL, "7"), Cmd(GOTO_PAGE, "0"),
       End()});
  tvt::RunPage(1);
  EXPECT_EQ(r[2], 13 * 256 + 45);
  EXPECT_EQ(static_cast<int>(r[1]) >> 8, 30);
  tvt::RunPage(2);  // no such service: A, B, C stay
  EXPECT_EQ(r, (engine::RealRegisters{5, 6, 7, 99}));
  tvt::RunPage(3);
  EXPECT_EQ(gfx::State().font, gfx::TriplexFont);
  EXPECT_EQ(gfx::State().charSize, 2);
  EXPECT_FALSE(tvt::Text().PolishLetters);
}

TEST_F(LessonTest, HotAreaPressesJumpOrShowTheBalloon) {
  // Area 4 with variable 0 does nothing; with 17 it leads to page 17.
  Begin("click 105 105 left\nkey Esc\nclick 105 105 left\n");
  HotArea(4, 100, 100, 110, 110);
  Use({Label(1), End(), Label(2), Cmd(SET_VARIABLE, "4=17"), End()});
  EXPECT_EQ(tvt::RunPage(1), 0);
  EXPECT_EQ(tvt::RunPage(2), 17);
}

TEST_F(LessonTest, BalloonSideFollowsTheAreaCentre) {
  // Area 1 centred at (100, 100): balloon right of it; area 2 at (500, 100): left of it.
  Begin("click 100 100 right\nshot right.png\nkey Esc\n"
        "click 500 100 right\nshot left.png\nkey Esc\nkey Esc\n");
  Fill(0, 0, 639, 429, 7);
  HotArea(1, 90, 90, 110, 110);
  HotArea(2, 490, 90, 510, 110);
  Use({Label(1), End()});
  const auto before = Screen();
  EXPECT_EQ(tvt::RunPage(1), 0);
  EXPECT_EQ(Screen(), before);  // both balloons took away what they covered
  const uint32_t white = 0xFFFFFF, grey = 0xAAAAAA;
  EXPECT_EQ(ShotPixel("right.png", 100 + 200, 100 + 50), white);
  EXPECT_EQ(ShotPixel("right.png", 100 - 200, 100 + 50), grey);
  EXPECT_EQ(ShotPixel("left.png", 500 - 200, 100 + 50), white);
  EXPECT_EQ(ShotPixel("left.png", 500 + 100, 100 + 50), grey);
}

// A balloon right of a point near x 402..408 reaches columns 632..638: all of it is taken
// away again.
TEST_F(LessonTest, BalloonAtTheRightEdgeIsTakenAwayWhole) {
  for (int cx : {402, 405, 408}) {
    SCOPED_TRACE(cx);
    Begin("click " + std::to_string(cx) + " 100 right\nshot b.png\nkey Esc\nkey Esc\n");
    Fill(0, 0, 639, 429, 7);
    HotArea(1, cx - 10, 90, cx + 10, 110);
    Use({Label(1), End()});
    const auto before = Screen();
    EXPECT_EQ(tvt::RunPage(1), 0);
    EXPECT_EQ(Screen(), before);
    EXPECT_NE(ShotPixel("b.png", cx + 229, 150), 0xAAAAAAu);  // the balloon was there
  }
}

TEST_F(LessonTest, ArrowKeysWalkTheHotAreas) {
  // Right shows area 1 then area 2 (and beeps at the end); Left shows area 2 again.
  Begin("key Right\nkey x\nkey Right\nkey x\nkey Right\nkey x\nkey Esc\n");
  HotArea(1, 10, 10, 20, 20);
  HotArea(2, 30, 30, 40, 40);
  Use({Label(1), End()});
  EXPECT_EQ(tvt::RunPage(1), 0);
  EXPECT_EQ(Engine().CurrentArea, 2);
}

TEST_F(LessonTest, ArrowKeysWithoutHotAreasDoNothing) {
  Begin("key Right\nkey Left\nkey Esc\n");
  Use({Label(1), End()});
  EXPECT_EQ(tvt::RunPage(1), 0);
  EXPECT_EQ(Engine().CurrentArea, 1);
}

TEST_F(LessonTest, PageUpAndTheSlider) {
  // Page Up goes back a section; a right press on "Kontynuacja" opens the slider.
  Begin("key PgUp\nclick 370 455 right\nclick 628 426 left\n");
  Use({Label(30), End()}, {1, 10, 25, 40});
  tvt::DrawLessonScreen("T");
  EXPECT_EQ(tvt::RunPage(30), 25);
  EXPECT_EQ(tvt::RunPage(30), 40);
}

TEST_F(LessonTest, PreviousSectionCases) {
  Begin();
  struct Case { std::initializer_list<uint16_t> sections; uint16_t page, expected; };
  const Case cases[] = {
      {{1, 10, 25}, 1, 0}, {{1, 10, 25}, 30, 25}, {{1, 10, 25}, 25, 10},
      {{1, 10, 25}, 12, 10}, {{5, 10}, 3, 0}, {{}, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Use({Label(1), End()}, c.sections);
    EXPECT_EQ(tvt::PreviousSection(c.page), c.expected);
  }
}

TEST_F(LessonTest, SliderThumbAndPresses) {
  Begin("shot slider.png\nclick 628 3 left\nclick 628 426 left\nclick 300 300 left\n");
  Fill(0, 0, 639, 479, 7);
  Use({Label(1), End()}, {1, 10, 25, 40});
  const auto before = Screen();
  EXPECT_EQ(tvt::SectionSlider(12), 1);
  EXPECT_EQ(Screen(), before);
  const uint32_t black = 0, white = 0xFFFFFF;
  EXPECT_EQ(ShotPixel("slider.png", 628, 136), white);
  EXPECT_EQ(ShotPixel("slider.png", 628, 137), black);
  EXPECT_EQ(ShotPixel("slider.png", 628, 158), black);
  EXPECT_EQ(ShotPixel("slider.png", 628, 159), white);
  EXPECT_EQ(tvt::SectionSlider(12), 40);
  EXPECT_EQ(tvt::SectionSlider(12), 12);  // a press outside the strip
}

TEST_F(LessonTest, SliderWithOneSectionBeepsAndStays) {
  Set("TVT_TONES", Path("tones.txt"));
  Begin();
  Use({Label(1), End()}, {1});
  EXPECT_EQ(tvt::SectionSlider(3), 3);
  platform::Shutdown();  // writes the tone log
  std::ifstream tones(Path("tones.txt"));
  std::string first;
  std::getline(tones, first);
  EXPECT_EQ(first.rfind("500 100", 0), 0u) << first;
}

TEST_F(LessonTest, BlankDisplayRestartsItsCount) {
  Begin();
  const bool& on = platform::TheScreen().displayOn;
  tvt::BlankDisplayFor(2);
  EXPECT_FALSE(on);
  platform::Delay(1000);
  EXPECT_FALSE(on);
  tvt::BlankDisplayFor(5);
  platform::Delay(2500);  // past the first limit: still dark
  EXPECT_FALSE(on);
  platform::Delay(2600);
  EXPECT_TRUE(on);
  EXPECT_FALSE(Engine().BlankPending);
}

TEST_F(LessonTest, RecolourAreaChangesEveryMatchingPixel) {
  Begin();
  Fill(0, 0, 639, 479, 7);
  Fill(100, 100, 399, 199, 1);  // 30000 pixels of colour 1
  gfx::PutPixel(150, 150, 2);
  HotArea(1, 100, 100, 399, 199);
  tvt::RecolourArea(1, 1, 4);
  EXPECT_EQ(Px(100, 100), 4);
  EXPECT_EQ(Px(399, 199), 4);
  EXPECT_EQ(Px(150, 150), 2);
  EXPECT_EQ(Px(99, 100), 7);
  tvt::RecolourArea(9, 4, 1);  // no such area
  EXPECT_EQ(Px(100, 100), 4);
}

// Loader outcomes: the return value, the store, and whether a box stays on the screen.
TEST_F(LessonTest, LoaderMessages) {
  struct Case {
    const char* name;
    std::string file;  // written as WSTEP.DAT; empty: no file
    const char* memory;
    bool loads;
  };
  std::string badSig = ScriptFile({"[1", End()});
  badSig.erase(27, 1);  // one blank fewer after FILE
  const std::string headOnly = ScriptFile({}, {1});
  const Case cases[] = {
      {"missing", "", nullptr, false},
      {"signature", badSig, nullptr, false},
      {"head only", headOnly, nullptr, false},
      {"last line unended", ScriptFile({"[1", Cmd(TEXT, "x"), End()}, {}, false), nullptr, true},
      {"memory", ScriptFile({"[1", End()}), "10005", false},  // last: the setting stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.memory) Set("TVT_MEMORY", c.memory);
    Begin(c.loads ? "" : "key Enter\n");
    unlink(Path("WSTEP.DAT").c_str());
    if (!c.file.empty()) WriteFile("wstep.dat", c.file);
    Engine().ScriptVariables[3] = 5;
    EXPECT_EQ(tvt::LoadScript(MZ("WSTĘP"), engine::ScriptKind::Lesson), c.loads);
    EXPECT_EQ(Engine().ScriptVariables[3], 0);
    EXPECT_EQ(Px(500, 455), 14);  // the lesson screen's title box
    EXPECT_EQ(Engine().Script.ScriptLineCount, c.loads ? 2 : 0);
    if (c.loads) {
      EXPECT_EQ(engine::CommandCode(Engine().Script.Line(2)), engine::EndOfPageCode);
    }
    platform::ResetPlatform();
  }
}

}  // namespace

namespace {

// Pages that jump to each other without waiting: Esc still ends the lesson.
TEST_F(LessonTest, EscEndsPagesJumpingInACircle) {
  Begin("key Esc\n");
  WriteFile("WSTEP.DAT", ScriptFile({Label(1), Cmd(GOTO_PAGE, "2"), End(), Label(2),
                                     Cmd(GOTO_PAGE, "1"), End()}));
  tvt::RunLesson(MZ("WSTĘP"));
  EXPECT_EQ(Engine().Script.ScriptLineCount, 0);  // the lesson ended and freed its script
}

// A lesson that switches the Polish letters off and the stroked font on and ends there
// leaves neither to the rest of the program; the program's own boxes opened meanwhile
// show the Polish letters.
TEST_F(LessonTest, ScriptTextStateEndsWithTheLesson) {
  Begin("key Esc\n");
  WriteFile("WSTEP.DAT", ScriptFile({Label(1), Cmd(SPECIAL, "7"), Cmd(CALC_A, "2"),
                                     Cmd(SPECIAL, "3"), End()}));
  tvt::RunLesson(MZ("WSTĘP"));
  EXPECT_TRUE(tvt::Text().PolishLetters);
  EXPECT_EQ(gfx::State().font, gfx::DefaultFont);
  EXPECT_EQ(gfx::State().charSize, 1);

  tvt::Text().PolishLetters = false;
  {
    const tvt::KeepTextState program(true);
    EXPECT_TRUE(tvt::Text().PolishLetters);
  }
  EXPECT_FALSE(tvt::Text().PolishLetters);
}

}  // namespace

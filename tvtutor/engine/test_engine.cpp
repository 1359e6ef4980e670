#include "tvtutor/engine/test_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/page_tools.h"
#include "tvtutor/engine/script_text.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/statistics.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/random.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/memory.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
TestState g_tests;

constexpr std::array<int16_t, 5> kAnswerTop = {0, 175, 235, 295, 355};
constexpr uint8_t kTestButtons = 2;  // "MENU" and "INFO..." of the test screen

// A literal argument: a plain decimal integer; anything else reads as 0.
int Literal(std::string_view line) {
  const std::string arg = engine::CompactArgument(line);
  int v = 0;
  const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), v);
  return ec == std::errc() && end == arg.data() + arg.size() ? v : 0;
}

uint16_t AddSaturated(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(std::min<uint32_t>(uint32_t{a} + b, 0xFFFF));
}

// Waits for Esc, Enter or a press confirmed on the last button of the table.
void WaitForLastButton() {
  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& ev = Events();
    if (ev.EventIsKey) {
      if (ev.EventKey == key::Esc || ev.EventKey == key::Enter) return;
      continue;
    }
    const uint8_t last = Widgets().ButtonCount;
    if ((ev.EventButton == 0 || ev.EventButton == 1) &&
        TrackButtons(last, last, ev.EventX, ev.EventY) != 0)
      return;
  }
}

// ---- the test commands -------------------------------------------------------------------

void CmdAnswerText(std::string_view line) {
  TestState& t = g_tests;
  if (t.CurrentAnswer == 0) {
    ExecuteCommand(line);
    return;
  }
  WriteScriptText(150, t.AnswerY[t.CurrentAnswer], engine::ArgumentText(line));
  t.AnswerY[t.CurrentAnswer] = static_cast<int16_t>(t.AnswerY[t.CurrentAnswer] + 14);
}
void CmdResetQuestionPage(std::string_view line) {
  ExecuteCommand(line);
  g_tests.CurrentAnswer = 0;
}
void CmdAnswer(std::string_view line) {
  // Only four answer blocks exist; another number leaves the block being written.
  const int n = Literal(line);
  if (n < 0 || n > 4) return;
  TestState& t = g_tests;
  t.CurrentAnswer = static_cast<uint8_t>(n);
  t.AnswerCount = std::max(t.AnswerCount, t.CurrentAnswer);
  Engine().InkColour = Engine().FileInkColour;
}
void CmdCorrectAnswer(std::string_view line) {
  g_tests.CorrectAnswer = static_cast<uint8_t>(Literal(line));
}
void CmdAnswerButtons(std::string_view) {
  TestState& t = g_tests;
  t.CurrentAnswer = 0;
  Widgets().ButtonCount = kTestButtons;
  HideMouse();
  gfx::SetFillStyle(gfx::SolidFill, 7);
  gfx::Bar(58, 158, 122, 429);
  for (int i = 1; i <= t.AnswerCount; ++i) {
    const auto y = static_cast<int16_t>(160 + 60 * (i - 1));
    DrawButton(60, y, 120, static_cast<int16_t>(y + 60), 1, 13, 15, 6, std::to_string(i));
  }
  ShowMouse();
}
void CmdClearQuestion(std::string_view) {
  HideMouse();
  gfx::SetFillStyle(gfx::SolidFill, 7);
  gfx::Bar(150, 1, 607, 150);
  gfx::Bar(20, 150, 607, 429);
  ShowMouse();
  EngineState& e = Engine();
  e.InkColour = e.EmphasisColour;
  e.PenX = 160;
  e.PenY = 50;
}
void CmdQuestionCount(std::string_view line) {
  g_tests.QuestionsToAsk = static_cast<uint16_t>(std::clamp(Literal(line), 1, 0xFFFF));
}

using Handler = void (*)(std::string_view);
struct TestCommandRow {
  uint8_t code;
  std::string_view name;
  Handler handler;
};

// The commands a question page carries out differently from a lesson page; every other
// code goes to the page interpreter.
constexpr std::array<TestCommandRow, 7> kTestRows = {{
    {0, "TEXT", CmdAnswerText},
    {12, "RESET_PAGE", CmdResetQuestionPage},
    {25, "ANSWER", CmdAnswer},
    {26, "CORRECT_ANSWER", CmdCorrectAnswer},
    {40, "ANSWER_BUTTONS", CmdAnswerButtons},
    {41, "CLEAR_QUESTION", CmdClearQuestion},
    {42, "QUESTION_COUNT", CmdQuestionCount},
}};

constexpr bool RowsMatchCommandSet() {
  for (const TestCommandRow& r : kTestRows)
    if (r.name.empty() || engine::CommandName(r.code) != r.name) return false;
  for (const engine::CommandInfo& c : engine::ScriptCommands) {
    if (!c.test) continue;
    bool held = false;
    for (const TestCommandRow& r : kTestRows) held = held || r.code == c.code;
    if (!held) return false;
  }
  return true;
}
static_assert(RowsMatchCommandSet());

}  // namespace

TestState& Tests() { return g_tests; }
void ResetTests() { g_tests = TestState{}; }
void ClearTopicStats() {
  g_tests.TopicStats = {};
  g_tests.TopicDone = {};
}

void ExecuteTestCommand(std::string_view line) {
  const uint8_t code = engine::CommandCode(line);
  for (const TestCommandRow& r : kTestRows)
    if (r.code == code) {
      r.handler(line);
      return;
    }
  ExecuteCommand(line);
}

TestInput ReadTestInput() {
  TestInput in;
  WaitEvent(WaitAny);
  const EventGlobals& ev = Events();
  const TestState& t = g_tests;
  if (ev.EventIsKey) {
    switch (ev.EventKey) {
      case key::Esc: in.action = kTestLeave; break;
      case key::AltI: in.action = kTestInfo; break;
      case key::Alt1: in.action = kTestAnswer1; break;
      case key::Alt2: in.action = kTestAnswer1 + 1; break;
      case key::Alt3: if (t.AnswerCount > 2) in.action = kTestAnswer1 + 2; break;
      case key::Alt4: if (t.AnswerCount > 3) in.action = kTestAnswer1 + 3; break;
      default: break;
    }
    return in;
  }
  if (ev.EventButton != 0 && ev.EventButton != 1) return in;
  in.button = ev.EventButton;
  const int16_t x = ev.EventX, y = ev.EventY;
  const PictureState& ps = Pictures();
  for (int n = 1; n <= ps.HotAreaCount; ++n) {
    const HotArea& a = ps.HotAreaTable[n];
    if (a.AreaX1 < x && x < a.AreaX2 && a.AreaY1 < y && y < a.AreaY2) {
      in.area = static_cast<uint8_t>(n);
      return in;
    }
  }
  // Buttons 1 and 2 are actions 1 and 2; answer button 2 + i is action 2 + i.
  in.action = TrackButtons(1, Widgets().ButtonCount, x, y);
  if (in.action > kTestAnswer1 + 3) in.action = kTestNone;
  return in;
}

void RecolourRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t keep, uint8_t to) {
  if (platform::LargestFreeBlock() < kRecolourMemory) {
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    return;
  }
  const platform::Screen& scr = platform::TheScreen();
  const int left = std::max<int>(x1, 0), right = std::min<int>(x2, scr.width - 1);
  const int top = std::max<int>(y1, 0), bottom = std::min<int>(y2, scr.height - 1);
  HideMouse();
  // Every position is collected before any pixel changes; the list grows as needed.
  struct Point { int16_t x, y; };
  std::vector<Point> work;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if ((platform::LoadPixel(scr, x, y) & 15) != keep)
        work.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  for (const Point& p : work) FastPutPixel(p.x, p.y, to);
  ShowMouse();
}

void ShowWrongAnswer(uint8_t c) {
  WrongSiren();
  NoticeBox(MZ("Niewłaściwa odpowiedź !"), "Informacja", true);
  if (c >= 1 && c <= 4)
    RecolourRectangle(150, static_cast<int16_t>(kAnswerTop[c] - 5), 597,
                      static_cast<int16_t>(kAnswerTop[c] + 55), 7,
                      static_cast<uint8_t>(Engine().EmphasisColour));
  HideMouse();
  std::vector<uint8_t> under(gfx::ImageSize(150, 435, 430, 475));
  gfx::GetImage(150, 435, 430, 475, under.data(), under.size());
  gfx::SetFillStyle(gfx::SolidFill, 9);
  gfx::Bar(150, 435, 430, 475);
  DrawButton(208, 440, 380, 470, 1, 13, 15, 6, "Kontynuacja");
  ShowMouse();
  WaitForLastButton();
  // The answer buttons go with "Kontynuacja"; the test screen's own two stay.
  WidgetState& w = Widgets();
  w.ButtonCount = static_cast<uint8_t>(
      std::max<int>(w.ButtonCount - (g_tests.AnswerCount + 1), std::min<int>(w.ButtonCount - 1, kTestButtons)));
  HideMouse();
  gfx::PutImage(150, 435, under.data(), under.size(), gfx::CopyPut);
  ShowMouse();
}

void ShowTestInfo(uint16_t toAsk, uint16_t right, uint16_t wrong, uint16_t asked,
                  uint16_t totalRight, uint16_t totalWrong, uint16_t length) {
  if (!WindowMemoryCheck(kTestInfoMemory)) return;
  const KeepTextState program(true);
  auto num = [](uint16_t v) { return std::to_string(v); };
  HideMouse();
  SaveArea(120, 145, 540, 275);
  ShowMouse();
  const bool topic = g_tests.PerTopicTest;
  if (topic)
    DrawWindow(125, 150, 520, 250, "INFORMACJE", true);
  else
    DrawWindow(125, 150, 520, 260, MZ("INFORMACJE - TEST OGÓLNY"), true);
  HideMouse();
  DrawButton(128, 153, 148, 174, 1, 13, 15, 6, "\xFE");
  gfx::SetColour(0);
  if (topic) {
    WriteTextXY(140, 190, std::string(MZ("Liczba pytań do zadania w obecnym bloku: ")) + num(toAsk));
    WriteTextXY(140, 205, std::string(MZ("  Liczba prawidłowych odpowiedzi w bloku: ")) + num(right));
    WriteTextXY(140, 220, std::string(MZ(" Liczba niewłaściwych odpowiedzi w bloku: ")) + num(wrong));
  } else {
    WriteTextXY(180, 190, std::string(MZ("        Liczba pytań do zadania: ")) + num(length));
    WriteTextXY(180, 205, std::string(MZ("      Liczba już zadanych pytań: ")) + num(asked));
    WriteTextXY(180, 220, std::string(MZ(" Liczba prawidłowych odpowiedzi: ")) + num(totalRight));
    WriteTextXY(180, 235, std::string(MZ("Liczba niewłaściwych odpowiedzi: ")) + num(totalWrong));
  }
  ShowMouse();
  WaitForLastButton();
  HideMouse();
  RestoreArea();
  ShowMouse();
  --Widgets().ButtonCount;
}

void ShowProgress(double f) {
  f = std::clamp(f, 0.0, 1.0);
  HideMouse();
  DrawFrame(610, 20, 625, 410, 0, 15);
  const int t = static_cast<int>(std::lround(f * 350)) + 23;
  gfx::SetFillStyle(gfx::SolidFill, 2);
  gfx::Bar(613, t, 622, t + 34);
  ShowMouse();
}

void DrawTestScreen(std::string_view title) {
  TestState& t = g_tests;
  if (!t.PerTopicTest && t.TestScreenDrawn) {
    HideMouse();
    DrawFrame(450, 440, 629, 470, 14, 14);
    CentreText(450, 440, 629, 470, 0, title);
    gfx::SetFillStyle(gfx::SolidFill, 7);
    gfx::Bar(150, 1, 639, 150);
    gfx::Bar(20, 150, 639, 429);
    gfx::Bar(58, 158, 122, 429);
    ShowMouse();
    return;
  }
  DrawBlockFrame(title);
  DrawButton(70, 440, 145, 470, 1, 7, 11, 6, "INFO...");
  EngineState& e = Engine();
  struct Layer { const char* file; int16_t x, y, colour; };
  constexpr Layer kLayers[] = {
      {"RESOURC7.CGV", 128, 345, 0}, {"RESOURC7.CGV", 126, 343, 15}, {"RESOURC6.CGV", 27, 10, 0}};
  bool drawn = false;  // the last picture outlines the two white fields
  for (const Layer& l : kLayers) {
    e.PenX = l.x;
    e.PenY = l.y;
    e.InkColour = l.colour;
    drawn = DrawPicture(l.file);
  }
  // The fills need the picture's outlines; without them they would flood the page.
  if (drawn) {
    gfx::SetFillStyle(gfx::SolidFill, 15);
    gfx::FloodFill(70, 50, 0);
    gfx::FloodFill(81, 110, 0);
  }
  EndScreenDrawing();
  ShowMouse();
  t.TestScreenDrawn = true;
}

uint16_t AskQuestion(uint16_t p) {
  TestState& t = g_tests;
  EngineState& e = Engine();
  for (int i = 1; i <= 4; ++i) t.AnswerY[i] = kAnswerTop[i];
  e.PenX = e.PenY = 0;
  e.CurrentArea = 1;
  t.CurrentAnswer = 0;
  t.AnswerCount = 0;
  Help().Links.Clear();
  e.CurrentLine = p >= 1 && p <= engine::MaxPage ? e.Script.PageTable[p] : 0;
  // A question without a label ends the run.
  if (e.CurrentLine == 0) return 0;

  if (const int next = ExecutePageLines(ExecuteTestCommand); next >= 0)
    return static_cast<uint16_t>(next);

  for (;;) {
    const TestInput in = ReadTestInput();
    if (in.area) {
      if (in.button == 1) ShowBalloon(in.area);
      continue;
    }
    if (in.action == kTestInfo) {
      ShowTestInfo(t.QuestionsToAsk, t.RightInBlock,
                   static_cast<uint16_t>(t.AskedInBlock - t.RightInBlock - 1), t.TotalAsked,
                   t.TotalRight, static_cast<uint16_t>(t.TotalAsked - t.TotalRight - 1),
                   t.GeneralTestLength);
    } else if (in.action >= kTestAnswer1 && in.action <= kTestAnswer1 + 3) {
      const int a = in.action - kTestAnswer1 + 1;
      if (a == t.CorrectAnswer) {
        ++t.RightInBlock;
        CorrectTune();
        NoticeBox(MZ("Prawidłowa odpowiedź !!!"), "Informacja", true);
      } else {
        ShowWrongAnswer(t.CorrectAnswer);
      }
      return static_cast<uint16_t>(p + 1);
    } else if (in.action == kTestLeave) {
      t.RightInBlock = 0;
      t.TestAborted = true;
      return 0;
    }
  }
}

bool RunTest(std::string_view topic) {
  const KeepTextState keep;
  TestState& t = g_tests;
  t.RightInBlock = 0;
  t.AnswerCount = 0;
  t.CorrectAnswer = 0;
  if (!LoadScript(topic, engine::ScriptKind::Test)) return false;
  t.TestAborted = false;
  t.AskedInBlock = 0;
  t.QuestionsToAsk = 10;
  const int n = Engine().Script.LabelCount;
  const size_t entry = engine::FindTopic(topic, engine::ScriptKind::Test);
  uint16_t q = 0;
  for (;;) {
    q = t.PerTopicTest && q == 0 ? 1 : static_cast<uint16_t>(Random(n) + 1);
    ++t.AskedInBlock;
    if (!t.PerTopicTest)
      ShowProgress(t.GeneralTestLength > 1 ? double(t.TotalAsked) / (t.GeneralTestLength - 1) : 1.0);
    else if (t.AskedInBlock == 1)
      ShowProgress(0);
    else
      ShowProgress(double(t.AskedInBlock) / t.QuestionsToAsk);
    ++t.TotalAsked;
    const uint16_t r0 = t.RightInBlock;
    const uint16_t r = AskQuestion(q);
    if (t.RightInBlock != r0) ++t.TotalRight;
    // A QUESTION_COUNT below the questions already asked ends the block at once.
    if (r == 0 || !t.PerTopicTest || t.AskedInBlock >= t.QuestionsToAsk) break;
  }

  TopicResult& s = t.TopicStats[entry];
  if (t.PerTopicTest) {
    s = {t.RightInBlock, t.AskedInBlock};
  } else {
    s.Right = AddSaturated(s.Right, t.RightInBlock);
    if (!t.TestAborted) s.Asked = AddSaturated(s.Asked, 1);
  }
  FreeScript();
  if (!t.TestAborted) t.TopicDone[entry] = true;
  if (t.PerTopicTest || t.TotalAsked == t.GeneralTestLength) StatisticsChart(false);
  return !t.TestAborted;
}

void RunGeneralTest() {
  TestState& t = g_tests;
  t.PerTopicTest = false;
  t.TestScreenDrawn = false;
  t.TotalAsked = 0;
  t.TotalRight = 0;
  // Each question comes from a test topic chosen at random, like the questions of a topic
  // test: a series of any length then mixes the topics evenly without a fixed order that
  // the user could learn. Topic entries 2..22 have tests.
  while (t.TotalAsked < t.GeneralTestLength) {
    const size_t entry = 2 + static_cast<size_t>(Random(engine::TopicCount - 1));
    if (!RunTest(engine::TopicTable[entry - 1].name)) break;
  }
}

}  // namespace tvt

#include "tvtutor/engine/page_tools.h"
#include "tvtutor/engine/test_menu.h"

#include <string>

#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "tvtutor/engine/learning_menu.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/statistics.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
constexpr uint8_t kInfoButton = 22;
constexpr uint8_t kMenuButton = 23;
constexpr uint8_t kGeneralButton = 24;
constexpr uint8_t kFewerButton = 25;
constexpr uint8_t kMoreButton = 26;
constexpr uint8_t kShortestTest = 5;
constexpr uint8_t kLongestTest = 200;

void TestHeadings(int column) { DrawTopicHeadings(column, 160, 172); }

void DrawLengthBox() {
  DrawFrame(280, 110, 360, 135, 0, 15);
  const std::string n = std::to_string(Tests().GeneralTestLength);
  DrawBitmapText(static_cast<int16_t>(320 - 4 * n.size()), 115, 0, n);
}

void DrawTestMenu() {
  EngineState& e = Engine();
  RestoreGraphicsIfPending();
  BeginScreenDrawing();
  HideMouse();
  DrawFrame(0, 0, 639, 479, 15, 9);
  Widgets().ButtonCount = 0;
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  DrawTopicButtons(TestHeadings);

  struct Layer { const char* file; int16_t x, y, colour; };
  constexpr Layer kLayers[] = {
      {"RESOURC4.CGV", 25, 20, 0}, {"RESOURC3.CGV", -20, -10, 15}, {"RESOURC1.CGV", 440, 0, 0}};
  bool panel = false;  // the last picture outlines the panel behind "INFO" and "MENU"
  for (const Layer& l : kLayers) {
    e.PenX = l.x;
    e.PenY = l.y;
    e.InkColour = l.colour;
    panel = DrawPicture(l.file);
  }
  // The fill needs the panel's outline; without it, it would flood the screen.
  if (panel) {
    gfx::SetFillStyle(gfx::SolidFill, 13);
    gfx::FloodFill(560, 80, 0);
  }

  DrawButton(530, 65, 600, 95, 1, 7, 11, 6, "INFO");
  DrawButton(530, 105, 600, 135, 1, 7, 11, 6, "MENU");
  DrawButton(245, 25, 395, 95, 1, 7, 11, 6, "");
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 4);
  gfx::SetColour(0);
  gfx::OutTextXY(263, 48, "TEST");
  gfx::SetColour(15);
  gfx::OutTextXY(260, 45, "TEST");
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);

  DrawButton(245, 110, 275, 135, 1, 13, 15, 6, "");
  DrawIcon(252, 118, Icons().icon[7], 0);
  DrawButton(365, 110, 395, 135, 1, 13, 15, 6, "");
  DrawIcon(373, 118, Icons().icon[6], 0);
  DrawLengthBox();

  FocusButton(1);
  EndScreenDrawing();
  ShowMouse();
}

void ChangeLength(int step) {
  TestState& t = Tests();
  if ((step < 0 && t.GeneralTestLength <= kShortestTest) ||
      (step > 0 && t.GeneralTestLength >= kLongestTest)) {
    Beep();
    return;
  }
  t.GeneralTestLength = static_cast<uint8_t>(t.GeneralTestLength + step);
  HideMouse();
  DrawLengthBox();
  ShowMouse();
}
}  // namespace

uint8_t NextTestFocus(uint8_t focus, bool forward) {
  if (forward) {
    switch (focus) {
      case 21: return kGeneralButton;
      case kMoreButton: return kInfoButton;
      case kMenuButton: return 1;
      default: return static_cast<uint8_t>(focus + 1);
    }
  }
  switch (focus) {
    case 1: return kMenuButton;
    case kInfoButton: return kMoreButton;
    case kGeneralButton: return 21;
    default: return static_cast<uint8_t>(focus - 1);
  }
}

void TestMenu() {
  Engine().HelpLinksActive = false;
  DrawTestMenu();
  uint8_t focus = 1;
  for (;;) {
    const uint8_t chosen = ReadMenuChoice(focus, NextTestFocus, kMenuButton);
    TestState& t = Tests();
    switch (chosen) {
      case 0: continue;
      case kInfoButton: StatisticsChart(true); continue;
      case kMenuButton: return;
      case kFewerButton: ChangeLength(-1); continue;
      case kMoreButton: ChangeLength(+1); continue;
      case kGeneralButton: RunGeneralTest(); break;
      default:
        t.TotalRight = 0;
        t.TotalAsked = 0;
        t.PerTopicTest = true;
        t.TestScreenDrawn = false;
        RunTest(engine::TopicTable[chosen].name);
        break;
    }
    DrawTestMenu();
    focus = 1;
  }
}

}  // namespace tvt

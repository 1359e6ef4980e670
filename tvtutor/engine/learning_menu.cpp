#include "tvtutor/engine/page_tools.h"
#include "tvtutor/engine/learning_menu.h"

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
constexpr uint8_t kIntroButton = 22;
constexpr uint8_t kMenuButton = 23;

void LearningHeadings(int column) { DrawTopicHeadings(column, 150, 165); }

void DrawLearningMenu() {
  EngineState& e = Engine();
  ShellState& sh = Shell();
  RestoreGraphicsIfPending();
  BeginScreenDrawing();
  HideMouse();
  DrawFrame(0, 0, 639, 479, 15, 9);
  // The picture title the first time in; the text title after a lesson (and when the
  // picture's file is missing).
  if (sh.LearningMenuFirstEntry && platform::DosFileExists("RESOURC2.CGV")) {
    e.PenX = 230;
    e.PenY = 10;
    DrawPicture("RESOURC2.CGV");
    gfx::SetFillStyle(gfx::SolidFill, 15);
    constexpr int kSeeds[5][2] = {{260, 30}, {265, 105}, {315, 115}, {315, 125}, {355, 115}};
    for (const auto& s : kSeeds) gfx::FloodFill(s[0], s[1], 0);
  } else {
    gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 8);
    gfx::SetColour(0);
    gfx::OutTextXY(38, 53, "  NAUKA");
    gfx::SetColour(15);
    gfx::OutTextXY(35, 50, "  NAUKA");
  }
  sh.LearningMenuFirstEntry = false;

  Widgets().ButtonCount = 0;
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  DrawTopicButtons(LearningHeadings);
  DrawButton(30, 30, 120, 81, 1, 7, 11, 6, MZ("WSTĘP"));
  DrawButton(520, 30, 610, 81, 1, 7, 11, 6, "MENU");
  FocusButton(kIntroButton);
  EndScreenDrawing();
  ShowMouse();
}
}  // namespace

void DrawTopicButtons(void (*headings)(int column)) {
  for (int r = 1; r <= 21; ++r) {
    const int c = (r - 1) / 7, k = (r - 1) % 7;
    if (k == 0 && headings) {
      gfx::SetColour(15);
      headings(c);
    }
    constexpr int kColumnX[3] = {30, 245, 460};
    const auto x = static_cast<int16_t>(kColumnX[c]);
    const auto y = static_cast<int16_t>(190 + 40 * k);
    DrawButton(x, y, static_cast<int16_t>(x + 150), static_cast<int16_t>(y + 30), 1, 13, 15, 6,
               kTopicButtonLabels[r - 1]);
  }
}

uint8_t NextLearningFocus(uint8_t focus, bool forward) {
  if (forward) {
    if (focus == kIntroButton) return 1;
    if (focus == 21) return kMenuButton;
    if (focus == kMenuButton) return kIntroButton;
    return static_cast<uint8_t>(focus + 1);
  }
  if (focus == 1) return kIntroButton;
  if (focus == kIntroButton) return kMenuButton;
  if (focus == kMenuButton) return 21;
  return static_cast<uint8_t>(focus - 1);
}

void RestoreGraphicsIfPending() {
  EngineState& e = Engine();
  if (!e.RestoreGraphicsPending) return;
  platform::EnterGraphics(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  ShowMouse();
  SetPointerShape(3, 0, HandPointer);
  e.RestoreGraphicsPending = false;
}

void DrawTopicHeadings(int column, int16_t firstRow, int16_t secondRow) {
  switch (column) {
    case 0:
      gfx::OutTextXY(42, firstRow, "   TELEWIZJA");
      gfx::OutTextXY(42, secondRow, "MONOCHROMATYCZNA");
      break;
    case 1:
      gfx::OutTextXY(280, firstRow, "TELEWIZJA");
      gfx::OutTextXY(285, secondRow, "KOLOROWA");
      break;
    default:
      gfx::OutTextXY(520, firstRow, "INNE");
      gfx::OutTextXY(505, secondRow, "ELEMENTY");
      break;
  }
}

uint8_t ReadMenuChoice(uint8_t& focus, uint8_t (*next)(uint8_t focus, bool forward),
                       uint8_t escButton) {
  WaitEvent(WaitAny);
  const EventGlobals& ev = Events();
  if (!ev.EventIsKey) {
    if (ev.EventButton == 0 || ev.EventButton == 1)
      return TrackButtons(1, Widgets().ButtonCount, ev.EventX, ev.EventY);
    return 0;
  }
  switch (ev.EventKey) {
    case key::Tab:
    case key::Right:
    case key::Down:
    case key::Up:
    case key::Left: {
      const bool forward = ev.EventKey != key::Up && ev.EventKey != key::Left;
      UnfocusButton(focus);
      focus = next(focus, forward);
      FocusButton(focus);
      return 0;
    }
    case key::Enter: return focus;
    case key::Esc: return escButton;
    default: return 0;
  }
}

void LearningMenu() {
  Engine().HelpLinksActive = true;
  DrawLearningMenu();
  uint8_t focus = kIntroButton;
  for (;;) {
    const uint8_t chosen = ReadMenuChoice(focus, NextLearningFocus, kMenuButton);
    if (chosen == 0) continue;
    if (chosen == kMenuButton) return;
    const size_t entry = chosen == kIntroButton ? 1 : chosen + 1;
    RunLesson(engine::TopicTable[entry - 1].name);
    DrawLearningMenu();
    focus = kIntroButton;
  }
}

}  // namespace tvt

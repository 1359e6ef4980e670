#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/engine/page_tools.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/random.h"
#include "tvtutor/shell/tvtutor.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"
#include "tvtutor/version.h"

namespace tvt {

namespace {
enum MainButton : uint8_t { kLearning = 1, kTest = 2, kInformation = 3, kExit = 4, kOptions = 5 };

// Focus order: forward (Tab, Down, Right) and backward (Up, Left), by focused button.
constexpr uint8_t kForward[6] = {0, kTest, kOptions, kExit, kLearning, kInformation};
constexpr uint8_t kBackward[6] = {0, kExit, kLearning, kOptions, kInformation, kTest};

constexpr size_t kMenuImageBytes = 57606;  // the saved image of (0,300)-(639,479)

void ShadowedText(int16_t x, int16_t y, int16_t d, std::string_view text) {
  gfx::SetColour(0);
  WriteTextXY(static_cast<int16_t>(x + d), static_cast<int16_t>(y + d), text);
  gfx::SetColour(15);
  WriteTextXY(x, y, text);
}

void MoveFocus(const uint8_t (&order)[6]) {
  ShellState& sh = Shell();
  UnfocusButton(sh.FocusedButton);
  sh.FocusedButton = order[sh.FocusedButton];
  FocusButton(sh.FocusedButton);
}
}  // namespace

void DrawTitleScreen() {
  BeginScreenDrawing();
  gfx::SetViewport(0, 0, 639, 479, true);
  gfx::SetFillStyle(gfx::SolidFill, 9);
  gfx::Bar(0, 0, 639, 479);
  gfx::SetColour(15);
  gfx::Rectangle(0, 0, 639, 479);

  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 8);
  ShadowedText(35, 50, 3, "EKRANOWID");
  const IconState& ic = Icons();
  DrawIcon(192, 52, ic.icon[4], 0);
  DrawIcon(190, 50, ic.icon[4], 15);
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  ShadowedText(500, 120, 1, "wersja 1.0");

  // The maker line, in the large bitmap font (absent when the font is missing).
  const int makerX = (640 - static_cast<int>(kMakerLine.size()) * Font().CellWidth) / 2;
  DrawBitmapText(static_cast<int16_t>(makerX + 1), 279, 0, kMakerLine);
  DrawBitmapText(static_cast<int16_t>(makerX), 278, 15, kMakerLine);

  EngineState& e = Engine();
  // The picture when its file can be opened; a name that is there but cannot be read
  // gets the text title.
  if (platform::DosFileOpens("RESOURC5.CGV")) {
    e.PenX = 90;
    e.PenY = 125;
    e.InkColour = 0;
    DrawPicture("RESOURC5.CGV");
    e.PenX = 86;
    e.PenY = 121;
    e.InkColour = 15;
    DrawPicture("RESOURC5.CGV");
  } else {
    gfx::SetTextStyle(gfx::TriplexFont, gfx::HorizDir, 4);
    ShadowedText(147, 130, 2, MZ("Program edukacyjny"));
  }
  e.InkColour = 0;

  std::vector<uint8_t> image;
  if (platform::ReadDosFile("TV.MNU", image, kMenuImageBytes))
    gfx::PutImage(0, 300, image.data(), image.size(), gfx::CopyPut);

  WidgetState& w = Widgets();
  w.ButtonCount = 0;
  DrawButton(50, 340, 200, 380, 1, 13, 15, 6, "NAUKA");
  DrawButton(50, 410, 200, 450, 1, 13, 15, 6, "TEST");
  DrawButton(440, 350, 500, 430, 1, 7, 11, 6, "");
  gfx::PutImage(454, 373, ic.InfoPicture.data(), ic.InfoPicture.size(), gfx::CopyPut);
  DrawButton(530, 350, 590, 430, 1, 7, 11, 6, "");
  DrawIcon(547, 373, ic.icon[18], 15);
  DrawButton(350, 350, 410, 430, 1, 7, 11, 6, "");
  DrawIcon(364, 373, ic.icon[5], 15);

  ShellState& sh = Shell();
  sh.FocusedButton = kLearning;
  for (uint8_t b = 1; b <= 5; ++b) {
    FocusButton(b);
    UnfocusButton(b);
  }
  FocusButton(kLearning);
  EndScreenDrawing();
  ShowMouse();
  SetPointerShape(3, 0, HandPointer);
}

void MainMenuLoop() {
  ShellState& sh = Shell();
  for (;;) {
    DrawTitleScreen();
    sh.MainCommand = 0;
    for (;;) {
      WaitEvent(WaitAny);
      const EventGlobals& ev = Events();
      if (ev.EventIsKey) {
        switch (ev.EventKey) {
          case key::Tab:
          case key::Down:
          case key::Right: MoveFocus(kForward); break;
          case key::Up:
          case key::Left: MoveFocus(kBackward); break;
          case key::Enter: sh.MainCommand = sh.FocusedButton; break;
          case key::Esc: sh.MainCommand = kExit; break;
          default: break;
        }
      } else if (ev.EventButton == 0 || ev.EventButton == 1) {
        sh.MainCommand = TrackButtons(1, Widgets().ButtonCount, ev.EventX, ev.EventY);
      }

      if (sh.MainCommand == kInformation) ShowInformation();
      if (sh.MainCommand == kOptions) ShowOptions();
      if (sh.MainCommand == kExit) {
        if (ev.EventIsKey) return;
        if (AskBox(MZ("Czy chcesz zakończyć naukę ?"), "PYTANIE", "TAK", "NIE", true)) return;
        sh.MainCommand = 0;
      }
      if (sh.MainCommand == kLearning && Hooks().LearningMenu) {
        sh.LearningMenuFirstEntry = true;
        Hooks().LearningMenu();
        Widgets().ButtonCount = 0;
        HideMouse();
        break;
      }
      if (sh.MainCommand == kTest && Hooks().TestMenu) {
        Hooks().TestMenu();
        HideMouse();
        Widgets().ButtonCount = 0;
        break;
      }
    }
  }
}

void ClosingEffect() {
  const int r = Random(50);
  if (r <= 20) {  // curtain from the middle outwards; column 0 keeps its colour
    for (int k = 0; k <= 159; ++k) {
      for (int x : {320 - 2 * k, 319 - 2 * k, 320 + 2 * k, 321 + 2 * k})
        FastLine(static_cast<int16_t>(x), 0, static_cast<int16_t>(x), 479, 0);
      platform::Delay(2);
    }
  } else if (r <= 30) {  // shutter from the middle line up and down
    gfx::SetColour(0);
    for (int i = 0; i <= 240; ++i) {
      gfx::Line(0, 240 - i, 639, 240 - i);
      gfx::Line(0, 240 + i, 639, 240 + i);
      if (i % 2 == 0) platform::Delay(1);
    }
  } else {  // tiles of 20 x 20 in random order
    bool black[32][24] = {};
    gfx::SetFillStyle(gfx::SolidFill, 0);
    for (int left = 32 * 24; left > 0;) {
      const int c = Random(32), w = Random(24);
      if (black[c][w]) continue;
      black[c][w] = true;
      --left;
      gfx::Bar(20 * c, 20 * w, 20 * c + 19, 20 * w + 19);
      platform::Delay(1);
    }
  }
}

void EndProgram() {
  ResetPictures();
  HideMouse();
  ClosingEffect();
  SetVideoMode(3);
  platform::Exit(0);
}

}  // namespace tvt

// The information screen "INFORMACJE" and the options screen "OPCJE PROGRAMU", both opened
// over the main menu; each restores the rows it covered and drops the buttons it added.
#include <string>

#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/print/printer_names.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/shell/tvtutor.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/memory.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
constexpr uint32_t kScreenMemory = 100000;
constexpr char kCloseLabel[] = "\xFE";  // the black square of the PC's character set

struct InfoLine { int16_t y; uint8_t colour; std::string_view text; };
constexpr InfoLine kInformationText[] = {
    {150, 15, MZ("Program ten ma na celu pogłębienie już posiadanej")},
    {165, 15, MZ("wiedzy,  dotyczącej  odbiorników  telewizyjnych -")},
    {180, 15, MZ("zarówno czarno-białych, jak i kolorowych.")},
    {195, 15, MZ("Program składa się z dwóch podstawowych bloków:")},
    {210, 0, MZ("- bloku nauki")},
    {225, 0, MZ("- bloku testu")},
    {250, 15, MZ("Wyboru dokonuje się , naciskając odpowiedni przy-")},
    {265, 15, MZ("cisk za pomocą myszy lub klawiatury (m.in. klawi-")},
    {280, 15, MZ("szami \"Tab\" oraz \"Enter\").")},
    {295, 15, MZ("Na następnym  \"ekranie\"  użytkownik  ma możliwość")},
    {310, 15, MZ("wyboru  jednego z kilkunastu tematów  dotyczących")},
    {325, 15, MZ("telewizji (w przypadku opcji \"NAUKA\")  lub spraw-")},
    {340, 15, MZ("dzenie swoich wiadomości (wybrana opcja \"TEST\").")},
};
}  // namespace

void ShowInformation() {
  if (!WindowMemoryCheck(kScreenMemory)) {
    Shell().MainCommand = 0;
    return;
  }
  HideMouse();
  SaveBand(100, 400);
  ShowMouse();
  DrawWindow(100, 100, 540, 380, "INFORMACJE", true);
  HideMouse();
  DrawButton(103, 103, 123, 124, 1, 13, 15, 6, kCloseLabel);
  ShowMouse();
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  bool first = true;
  for (const InfoLine& l : kInformationText) {
    if (!first) platform::Delay(100);
    first = false;
    HideMouse();
    gfx::SetColour(l.colour);
    WriteTextXY(125, l.y, l.text);
    ShowMouse();
  }
  ShowMouse();
  const uint8_t close = Widgets().ButtonCount;
  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& e = Events();
    if (e.EventIsKey) {
      if (e.EventKey == key::Esc || e.EventKey == key::Enter) break;
    } else if ((e.EventButton == 0 || e.EventButton == 1) &&
               TrackButtons(close, close, e.EventX, e.EventY) == close) {
      break;
    }
  }
  HideMouse();
  RestoreBand(100);
  ShowMouse();
  Shell().MainCommand = 0;
  --Widgets().ButtonCount;
}

namespace {
enum OptionButton : uint8_t {
  kAccept = 6, kCancel = 7, kSpeedDown = 8, kSpeedUp = 9, kPrinterBack = 10,
  kPrinterNext = 11, kClose = 12,
};

void DrawSpeedField() {
  HideMouse();
  DrawFrame(205, 175, 255, 195, 0, 0);
  const uint8_t s = Shell().Settings.TextSpeed;
  CentreText(205, 175, 255, 195, 15, s == 13 ? std::string("MAX") : std::to_string(s));
  ShowMouse();
}

void DrawPrinterField() {
  HideMouse();
  DrawFrame(200, 250, 370, 270, 0, 9);
  CentreText(200, 250, 370, 270, 15, PrinterTypeName(Shell().Settings.PrinterType));
  ShowMouse();
}

void DrawCheckBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool on) {
  HideMouse();
  DrawFrame(x1, y1, x2, y2, 0, 9);
  if (on) {
    FastLine(x1 + 2, y1 + 7, x1 + 5, y1 + 10, 15);
    FastLine(x1 + 6, y1 + 10, x1 + 13, y1 + 3, 15);
    FastLine(x1 + 3, y1 + 7, x1 + 5, y1 + 9, 15);
    FastLine(x1 + 6, y1 + 9, x1 + 12, y1 + 3, 15);
  }
  ShowMouse();
}

void DrawLargeFontBox() { DrawCheckBox(350, 177, 365, 192, Shell().Settings.LargeFont); }
}  // namespace

void ShowOptions() {
  ShellState& sh = Shell();
  ProgramSettings& set = sh.Settings;
  if (!WindowMemoryCheck(kScreenMemory)) {
    sh.MainCommand = 0;
    return;
  }
  HideMouse();
  SaveBand(100, 360);
  ShowMouse();
  const ProgramSettings kept = set;

  DrawWindow(150, 100, 490, 340, "OPCJE PROGRAMU", true);
  HideMouse();
  DrawFrame(160, 133, 480, 208, 14, 14);
  DrawFrame(160, 215, 480, 292, 14, 14);
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  gfx::SetColour(0);
  CentreText(160, 130, 480, 160, 0, MZ("Opcje wyświetlania tekstu"));
  CentreText(160, 150, 350, 175, 1, MZ("Szybkość"));
  DrawButton(200, 307, 300, 327, 0, 7, 15, 6, "Akceptuj");
  DrawButton(340, 307, 440, 327, 0, 7, 15, 6, "Rezygnuj");
  DrawSpeedField();
  DrawButton(265, 175, 285, 195, 0, 7, 15, 6, "-");
  DrawButton(286, 175, 306, 195, 0, 7, 15, 6, "+");
  gfx::SetColour(0);
  WriteTextXY(240, 226, MZ("Wybór typu drukarki"));
  DrawPrinterField();
  DrawButton(380, 250, 410, 270, 0, 7, 15, 6, "");
  DrawButton(411, 250, 441, 270, 0, 7, 15, 6, "");
  DrawIcon(390, 256, Icons().icon[9], 0);
  DrawIcon(421, 257, Icons().icon[10], 0);
  CentreText(335, 150, 455, 175, 1, "Rozmiar fontu");
  DrawLargeFontBox();
  CentreText(365, 167, 450, 202, 0, MZ("Duży font"));
  DrawButton(153, 103, 173, 124, 0, 7, 15, 6, kCloseLabel);
  ShowMouse();

  for (;;) {
    sh.MainCommand = 0;
    WaitEvent(WaitAny);
    const EventGlobals& e = Events();
    if (e.EventIsKey) {
      switch (e.EventKey) {
        case key::Up: sh.MainCommand = kPrinterBack; break;
        case key::Down: sh.MainCommand = kPrinterNext; break;
        case key::Left:
        case key::KpMinus: sh.MainCommand = kSpeedDown; break;
        case key::Right:
        case key::KpPlus: sh.MainCommand = kSpeedUp; break;
        case key::Enter: sh.MainCommand = kAccept; break;
        case key::Esc: sh.MainCommand = kCancel; break;
        case key::AltD:
          set.LargeFont = !set.LargeFont;
          DrawLargeFontBox();
          break;
        default: break;
      }
    } else {
      sh.MainCommand = TrackButtons(kAccept, Widgets().ButtonCount, e.EventX, e.EventY);
    }
    if (sh.MainCommand == 0 && 350 < e.EventX && e.EventX < 365 && 177 < e.EventY &&
        e.EventY < 192) {
      set.LargeFont = !set.LargeFont;
      DrawLargeFontBox();
      platform::Delay(500);
    }
    switch (sh.MainCommand) {
      case kSpeedDown:
        if (set.TextSpeed > 1) {
          --set.TextSpeed;
          DrawSpeedField();
        }
        break;
      case kSpeedUp:
        if (set.TextSpeed < 13) {
          ++set.TextSpeed;
          DrawSpeedField();
        }
        break;
      case kPrinterBack:
        if (set.PrinterType > 1) {
          --set.PrinterType;
          DrawPrinterField();
        }
        break;
      case kPrinterNext:
        if (set.PrinterType < 8) {
          ++set.PrinterType;
          DrawPrinterField();
        }
        break;
      case kAccept:
      case kCancel:
      case kClose:
        if (sh.MainCommand != kAccept) set = kept;
        HideMouse();
        RestoreBand(100);
        ShowMouse();
        sh.MainCommand = 0;
        Widgets().ButtonCount = static_cast<uint8_t>(Widgets().ButtonCount - 7);
        if (!Font().FontLoaded) set.LargeFont = false;
        return;
      default: break;
    }
  }
}

}  // namespace tvt

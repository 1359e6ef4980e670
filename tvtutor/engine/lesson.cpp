#include "tvtutor/engine/lesson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/page_tools.h"
#include "tvtutor/engine/script_text.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/help/help.h"
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/toolkit/run_command.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {

using engine::CompactArgument;
using engine::ArgumentText;

// ---- arguments -------------------------------------------------------------------------

// The first N values of the argument, each an expression; missing values are 0.
template <size_t N>
std::array<int16_t, N> Values(std::string_view line, char separator = ',') {
  const std::string arg = CompactArgument(line);
  std::array<std::string_view, N> parts{};
  const size_t held = engine::SplitArgument(arg, separator, parts);
  std::array<int16_t, N> v{};
  for (size_t i = 0; i < N && i < held; ++i)
    v[i] = engine::EvalInteger(parts[i], Engine().Registers);
  return v;
}
int16_t Value(std::string_view line) { return Values<1>(line)[0]; }

uint8_t Colour(int16_t c) { return static_cast<uint8_t>(c); }

// ---- SPECIAL 10: emulated system services --------------------------------------------
// Scripts pass AX, BX, CX in A, B, C and the service (interrupt) number in D, and get AX,
// BX, CX back. DX, which a script cannot read, is returned in BX by the services that
// answer in DX.
struct Registers16 { uint16_t ax, bx, cx; };

Registers16 ClockTicks(Registers16) {  // 1A/00: ticks since midnight in CX (high), BX (low)
  const uint32_t t = platform::TickCount();
  return {0, static_cast<uint16_t>(t & 0xFFFF), static_cast<uint16_t>(t >> 16)};
}
Registers16 TimeOfDay(Registers16 r) {  // 21/2C: CH hour, CL minute; BH second, BL 1/100
  const platform::TimeOfDay c = platform::Clock();
  return {r.ax, static_cast<uint16_t>(c.second << 8 | c.hundredths),
          static_cast<uint16_t>(c.hour << 8 | c.minute)};
}
Registers16 KeyTest(Registers16 r) {  // 16/01: AX 1 when a key is waiting, else 0
  return {static_cast<uint16_t>(platform::KeyPressed() ? 1 : 0), r.bx, r.cx};
}
Registers16 KeyRead(Registers16 r) {  // 16/00: waits for a key, AX its code
  return {platform::ReadKey(), r.bx, r.cx};
}

struct ServiceRow {
  uint8_t interrupt;
  uint8_t ah;
  std::string_view name;
  Registers16 (*handler)(Registers16);
};
constexpr std::array<ServiceRow, 4> kServices = {{
    // int   AH    name                   handler
    {0x1A, 0x00, "clock tick count", ClockTicks},
    {0x21, 0x2C, "time of day", TimeOfDay},
    {0x16, 0x01, "key test", KeyTest},
    {0x16, 0x00, "key read", KeyRead},
}};

uint16_t RoundU16(double v) { return static_cast<uint16_t>(static_cast<int32_t>(std::lround(v))); }

void SystemService() {
  EngineState& e = Engine();
  Registers16 r{RoundU16(e.Registers[0]), RoundU16(e.Registers[1]), RoundU16(e.Registers[2])};
  const auto number = static_cast<uint8_t>(RoundU16(e.Registers[3]));
  for (const ServiceRow& s : kServices) {
    if (s.interrupt != number || s.ah != r.ax >> 8) continue;
    HideMouse();
    r = s.handler(r);
    ShowMouse();
    e.Registers[0] = r.ax;
    e.Registers[1] = r.bx;
    e.Registers[2] = r.cx;
    return;
  }
}

void TextStyle(gfx::Font font) {
  const long size = std::lround(Engine().Registers[0]);
  gfx::SetTextStyle(font, gfx::HorizDir, static_cast<int>(std::clamp(size, 0L, 10L)));
}

// ---- the command handlers ----------------------------------------------------------------

void CmdText(std::string_view line) {
  EngineState& e = Engine();
  WriteScriptText(e.PenX, e.PenY, ArgumentText(line));
  e.PenY = static_cast<int16_t>(e.PenY + 14);
}
void CmdPicture(std::string_view line) {
  if (!DrawPicture(CompactArgument(line))) {
    NoticeBox(MZ("Brak pliku graficznego."), MZ("BŁĄD"), false);
    Engine().PageResult = 0;
  }
}
void CmdPlainText(std::string_view line) {
  const EngineState& e = Engine();
  gfx::SetColour(e.InkColour);
  HideMouse();
  WriteTextXY(e.PenX, e.PenY, ArgumentText(line));
  ShowMouse();
}
void CmdMovePen(std::string_view line) {
  const auto v = Values<2>(line);
  Engine().PenX = v[0];
  Engine().PenY = v[1];
}
void CmdSetColours(std::string_view line) {
  const auto v = Values<2>(line);
  Engine().InkColour = v[0];
  Engine().EmphasisColour = v[1];
}
void CmdWait(std::string_view line) { platform::Delay(static_cast<uint16_t>(Value(line))); }
void CmdMarkArea(std::string_view line) {
  const EngineState& e = Engine();
  RecolourArea(static_cast<uint8_t>(Value(line)), Colour(e.InkColour), Colour(e.EmphasisColour));
}
void CmdUnmarkArea(std::string_view line) {
  const EngineState& e = Engine();
  RecolourArea(static_cast<uint8_t>(Value(line)), Colour(e.EmphasisColour), Colour(e.InkColour));
}
void FilledBar(std::string_view line, int colour) {
  const auto v = Values<4>(line);
  gfx::SetFillStyle(gfx::SolidFill, colour);
  HideMouse();
  gfx::Bar(v[0], ClipY(v[1]), v[2], ClipY(v[3]));
  ShowMouse();
}
void CmdGreyBar(std::string_view line) { FilledBar(line, 7); }
void CmdSpecial(std::string_view line) {
  switch (Value(line)) {
    case 1: Beep(); break;
    case 2:
      for (unsigned hz : {100u, 200u, 300u}) {
        platform::Tone(hz);
        platform::Delay(200);
      }
      platform::NoTone();
      break;
    case 3: TextStyle(gfx::TriplexFont); break;
    case 4: TextStyle(gfx::GothicFont); break;
    case 5: TextStyle(gfx::DefaultFont); break;
    case 6: Text().PolishLetters = true; break;
    case 7: Text().PolishLetters = false; break;
    case 10: SystemService(); break;
    default: break;
  }
}
void CmdClearPage(std::string_view) {
  HideMouse();
  gfx::SetFillStyle(gfx::SolidFill, 7);
  gfx::Bar(0, 0, 639, 429);
  ShowMouse();
}
void CmdSetVariable(std::string_view line) {
  const auto v = Values<2>(line, '=');
  if (v[0] >= 1 && v[0] <= kScriptVariables) Engine().ScriptVariables[v[0]] = v[1];
}
void CmdResetPage(std::string_view) {
  PictureState& ps = Pictures();
  ps.HotAreaOffset = 0;
  ps.HotAreaCount = 0;
  ps.HotAreasLoaded = false;
  EngineState& e = Engine();
  e.PenX = e.PenY = 0;
  e.InkColour = e.FileInkColour;
  e.EmphasisColour = e.FileEmphasisColour;
  e.CurrentArea = 1;
  e.ScriptVariables = {};
  e.Registers = {};
}
void CmdLine(std::string_view line) {
  const auto v = Values<4>(line);
  HideMouse();
  FastLine(v[0], ClipY(v[1]), v[2], ClipY(v[3]), Colour(Engine().InkColour));
  ShowMouse();
}
void CmdRectangle(std::string_view line) {
  const auto v = Values<4>(line);
  HideMouse();
  gfx::SetColour(Engine().InkColour);
  gfx::Rectangle(v[0], ClipY(v[1]), v[2], ClipY(v[3]));
  ShowMouse();
}
void CmdCircle(std::string_view line) {
  const auto v = Values<3>(line);
  HideMouse();
  gfx::SetColour(Engine().InkColour);
  if (v[2] >= 0) gfx::Circle(v[0], ClipY(v[1]), v[2]);
  ShowMouse();
}
void CmdTone(std::string_view line) {
  const auto v = Values<2>(line);
  platform::Tone(static_cast<uint16_t>(v[0]));
  platform::Delay(static_cast<uint16_t>(v[1]));
  platform::NoTone();
}
void CmdFilledBar(std::string_view line) { FilledBar(line, Engine().InkColour); }
void CmdRepeat(std::string_view line) {
  EngineState& e = Engine();
  e.LoopCount = static_cast<uint16_t>(Value(line));
  e.LoopCounter = 0;
  e.LoopStart = e.CurrentLine;
}
void CmdEndRepeat(std::string_view) {
  EngineState& e = Engine();
  ++e.LoopCounter;
  if (e.LoopCounter < e.LoopCount) e.CurrentLine = e.LoopStart;
}
void Calc(std::string_view line, int reg) {
  std::string upper(line);
  for (char& c : upper) c = static_cast<char>(mazovia::UpperCase(static_cast<unsigned char>(c)));
  EngineState& e = Engine();
  e.Registers[reg] = engine::EvalReal(CompactArgument(upper), e.Registers);
}
void CmdCalcA(std::string_view line) { Calc(line, 0); }
void CmdCalcB(std::string_view line) { Calc(line, 1); }
void CmdCalcC(std::string_view line) { Calc(line, 2); }
void CmdCalcD(std::string_view line) { Calc(line, 3); }
void CmdGotoPage(std::string_view line) {
  Engine().PageResult = static_cast<uint16_t>(Value(line));
}
void CmdTestOnly(std::string_view) {}  // the test engine carries these out itself
void CmdSetFileColours(std::string_view line) {
  const auto v = Values<2>(line);
  Engine().FileInkColour = v[0];
  Engine().FileEmphasisColour = v[1];
}
void CmdLoadRegisters(std::string_view) {
  EngineState& e = Engine();
  e.Registers = {static_cast<double>(static_cast<uint16_t>(e.FileInkColour)),
                 static_cast<double>(static_cast<uint16_t>(e.FileEmphasisColour)),
                 static_cast<double>(e.PenX), static_cast<double>(e.PenY)};
}
void CmdFilledEllipse(std::string_view line) {
  const auto v = Values<4>(line);
  const EngineState& e = Engine();
  HideMouse();
  gfx::SetViewport(0, 0, 639, 429, true);
  gfx::SetFillStyle(gfx::SolidFill, e.InkColour);
  gfx::SetColour(e.EmphasisColour);
  if (v[2] >= 0 && v[3] >= 0) gfx::FillEllipse(v[0], v[1], v[2], v[3]);
  gfx::SetViewport(0, 0, 639, 479, true);
  ShowMouse();
}
void CmdRunProgram(std::string_view line) {
  HideMouse();
  RunCommand(ArgumentText(line), "");
  ShowMouse();
}
void CmdBlankDisplay(std::string_view line) {
  BlankDisplayFor(static_cast<uint16_t>(Value(line)));
}
void CmdRequestGraphicsReset(std::string_view) { Engine().RestoreGraphicsPending = true; }
void CmdEndOfPage(std::string_view) {}  // RunPage stops in front of it
void CmdIllegal(std::string_view) {}    // codes without a command do nothing

// ---- the command table --------------------------------------------------------------------

using Handler = void (*)(std::string_view);
struct CommandRow {
  uint8_t code;
  std::string_view name;
  Handler handler;
};

// One row a code of the command set; every other code is the "illegal" row.
constexpr CommandRow kIllegal = {0, "illegal", CmdIllegal};
constexpr std::array<CommandRow, 37> kCommandRows = {{
    {0, "TEXT", CmdText},
    {1, "PICTURE", CmdPicture},
    {2, "PLAIN_TEXT", CmdPlainText},
    {3, "MOVE_PEN", CmdMovePen},
    {4, "SET_COLOURS", CmdSetColours},
    {5, "WAIT", CmdWait},
    {6, "MARK_AREA", CmdMarkArea},
    {7, "UNMARK_AREA", CmdUnmarkArea},
    {8, "GREY_BAR", CmdGreyBar},
    {9, "SPECIAL", CmdSpecial},
    {10, "CLEAR_PAGE", CmdClearPage},
    {11, "SET_VARIABLE", CmdSetVariable},
    {12, "RESET_PAGE", CmdResetPage},
    {13, "LINE", CmdLine},
    {14, "RECTANGLE", CmdRectangle},
    {15, "CIRCLE", CmdCircle},
    {16, "TONE", CmdTone},
    {17, "FILLED_BAR", CmdFilledBar},
    {18, "REPEAT", CmdRepeat},
    {19, "END_REPEAT", CmdEndRepeat},
    {20, "CALC_A", CmdCalcA},
    {21, "CALC_B", CmdCalcB},
    {22, "CALC_C", CmdCalcC},
    {23, "CALC_D", CmdCalcD},
    {24, "GOTO_PAGE", CmdGotoPage},
    {25, "ANSWER", CmdTestOnly},
    {26, "CORRECT_ANSWER", CmdTestOnly},
    {27, "SET_FILE_COLOURS", CmdSetFileColours},
    {28, "LOAD_REGISTERS", CmdLoadRegisters},
    {30, "FILLED_ELLIPSE", CmdFilledEllipse},
    {31, "RUN_PROGRAM", CmdRunProgram},
    {32, "BLANK_DISPLAY", CmdBlankDisplay},
    {33, "REQUEST_GRAPHICS_RESET", CmdRequestGraphicsReset},
    {40, "ANSWER_BUTTONS", CmdTestOnly},
    {41, "CLEAR_QUESTION", CmdTestOnly},
    {42, "QUESTION_COUNT", CmdTestOnly},
    {engine::EndOfPageCode, "END_OF_PAGE", CmdEndOfPage},
}};

// The rows agree with the command set that the script tools use.
constexpr bool RowsMatchCommandSet() {
  if (kCommandRows.size() != engine::ScriptCommands.size()) return false;
  for (const CommandRow& r : kCommandRows)
    if (r.name.empty() || engine::CommandName(r.code) != r.name) return false;
  return true;
}
static_assert(RowsMatchCommandSet());

constexpr std::array<CommandRow, 256> BuildDispatch() {
  std::array<CommandRow, 256> d{};
  for (size_t i = 0; i < d.size(); ++i) d[i] = {static_cast<uint8_t>(i), kIllegal.name, kIllegal.handler};
  for (const CommandRow& r : kCommandRows) d[r.code] = r;
  return d;
}
constexpr std::array<CommandRow, 256> kDispatch = BuildDispatch();
static_assert(kDispatch[29].handler == CmdIllegal && kDispatch[251].handler == CmdIllegal);

}  // namespace

void ExecuteCommand(std::string_view line) {
  kDispatch[engine::CommandCode(line)].handler(line);
}

void DrawBlockFrame(std::string_view title) {
  Widgets().ButtonCount = 0;
  BeginScreenDrawing();
  HideMouse();
  DrawFrame(0, 0, 639, 429, 7, 7);
  DrawFrame(0, 430, 639, 479, 15, 9);
  DrawFrame(450, 440, 629, 470, 14, 14);
  CentreText(450, 440, 629, 470, 0, title);
  DrawButton(10, 440, 60, 470, 1, 7, 11, 6, "MENU");
}

void DrawLessonScreen(std::string_view title) {
  DrawBlockFrame(title);
  DrawButton(160, 440, 195, 470, 1, 13, 15, 6, "");
  DrawIcon(170, 450, Icons().icon[7], 0);
  DrawButton(200, 440, 235, 470, 1, 13, 15, 6, "");
  DrawIcon(211, 450, Icons().icon[6], 0);
  DrawButton(310, 440, 430, 470, 1, 13, 15, 6, "Kontynuacja");
  DrawButton(70, 440, 145, 470, 1, 7, 11, 6, "DRUKUJ");
  DrawButton(250, 440, 300, 470, 1, 13, 15, 6, "<<<");
  EndScreenDrawing();
  ShowMouse();
}

LessonInput ReadLessonInput() {
  LessonInput in;
  WaitEvent(WaitAny);
  const EventGlobals& ev = Events();
  if (ev.EventIsKey) {
    switch (ev.EventKey) {
      case key::Esc: in.action = kLeaveLesson; break;
      case key::Left: in.action = kPreviousArea; break;
      case key::Right: in.action = kNextArea; break;
      case key::Enter:
      case key::PgDn: in.action = kNextPage; break;
      case key::AltD: in.action = kPrint; break;
      case key::PgUp: in.action = kPreviousSection; break;
      default: break;
    }
    return in;
  }
  if (ev.EventButton != 0 && ev.EventButton != 1) return in;
  in.button = ev.EventButton;
  const int16_t x = ev.EventX, y = ev.EventY;
  in.link = Help().Links.HitTest(x, y);
  const PictureState& ps = Pictures();
  for (int n = 1; n <= ps.HotAreaCount; ++n) {
    const HotArea& a = ps.HotAreaTable[n];
    if (a.AreaX1 < x && x < a.AreaX2 && a.AreaY1 < y && y < a.AreaY2) {
      in.area = static_cast<uint8_t>(n);
      break;
    }
  }
  if (in.link == 0 && in.area == 0) {
    in.action = TrackButtons(1, Widgets().ButtonCount, x, y);
    if (in.action == kNextPage && ev.EventButton == 1) in.action = kSlider;
  }
  return in;
}

int ExecutePageLines(void (*execute)(std::string_view line)) {
  EngineState& e = Engine();
  // A script whose last page lacks its END_OF_PAGE stops at its last line.
  while (e.CurrentLine <= e.Script.ScriptLineCount) {
    const std::string_view line = e.Script.Line(e.CurrentLine);
    if (engine::CommandCode(line) == engine::EndOfPageCode) break;
    e.PageResult = -1;
    execute(line);
    if (e.PageResult >= 0) {
      const int next = e.PageResult;
      e.PageResult = -1;
      return next;
    }
    ++e.CurrentLine;
  }
  return -1;
}

uint16_t RunPage(uint16_t p) {
  EngineState& e = Engine();
  Help().Links.Clear();
  e.PenX = e.PenY = 0;
  e.CurrentArea = 1;
  e.CurrentLine = p >= 1 && p <= engine::MaxPage ? e.Script.PageTable[p] : 0;
  if (e.CurrentLine == 0) return 0;

  if (const int next = ExecutePageLines(ExecuteCommand); next >= 0) {
    // Pages that jump on without waiting may jump in a circle: from the second such page
    // in a row the keyboard is read between them, and Esc leaves the lesson (polling also
    // lets a closed window end the program).
    if (++e.AutomaticJumps > 1) {
      while (platform::KeyPressed())
        if (platform::ReadKey() == key::Esc) {
          e.AutomaticJumps = 0;
          return 0;
        }
    }
    return static_cast<uint16_t>(next);
  }
  e.AutomaticJumps = 0;

  for (;;) {
    const LessonInput in = ReadLessonInput();
    if (in.action == kPrint) PrintScreenHardcopy();
    const bool moves = in.action == kLeaveLesson || in.action == kPreviousArea ||
                       in.action == kNextArea || in.action == kNextPage ||
                       in.action == kPreviousSection || in.action == kSlider;
    if (!moves && in.link == 0 && in.area == 0) continue;
    if (in.link) ShowHelpPage(in.link, Engine().EmphasisColour);
    if (in.area) {
      if (in.button == 0) {
        if (in.area <= kScriptVariables && e.ScriptVariables[in.area] > 0)
          return static_cast<uint16_t>(e.ScriptVariables[in.area]);
      } else {
        ShowBalloon(in.area);
      }
    }
    const PictureState& ps = Pictures();
    if ((in.action == kPreviousArea || in.action == kNextArea) && ps.HotAreasLoaded &&
        ps.HotAreaCount > 0) {
      ShowBalloon(e.CurrentArea);
      e.CurrentArea = static_cast<uint8_t>(e.CurrentArea + (in.action == kNextArea ? 1 : -1));
      if (e.CurrentArea > ps.HotAreaCount) {
        --e.CurrentArea;
        Beep();
      }
      if (e.CurrentArea == 0) {
        e.CurrentArea = 1;
        Beep();
      }
    }
    switch (in.action) {
      case kSlider: {
        const uint16_t q = SectionSlider(p);
        if (q != p) return q;
        break;
      }
      case kLeaveLesson: return 0;
      case kNextPage: return static_cast<uint16_t>(p + 1);
      case kPreviousSection: return PreviousSection(p);
      default: break;
    }
  }
}

void RunLesson(std::string_view topic) {
  const KeepTextState keep;
  if (!LoadScript(topic, engine::ScriptKind::Lesson)) return;
  uint16_t page = 1;
  do page = RunPage(page);
  while (page != 0);
  FreeScript();
}

}  // namespace tvt

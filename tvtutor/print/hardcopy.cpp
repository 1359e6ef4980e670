// The three hardcopy encoders and PrintScreenHardcopy (see hardcopy.h).
#include "tvtutor/print/hardcopy.h"

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/mazovia.h"
#include "platform/png.h"
#include "platform/settings.h"
#include "tvtutor/print/printer_port.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/events.h"

namespace tvt {
namespace {

HardcopyState g_hardcopy;

constexpr char kEsc = 0x1B;
constexpr uint8_t kPaper = 7;  // light grey, the page background

void Statement(std::string_view bytes) {
  PortWrite(bytes);
  PortEnd();
}

std::string Esc(std::string_view text) { return std::string(1, kEsc) + std::string(text); }

// PCL holds 0x1A (SUB) back from the raster data; 0x18 stands in for it.
uint8_t PclByte(uint8_t b) { return b == 0x1A ? 0x18 : b; }

// Byte k of column x bottom-up from row h: bit 7 - j is row h - 8k - j, set where
// `ink` says so.
template <typename Ink>
void RasterBytes(int x, int h, int bytes, Ink ink) {
  for (int k = 0; k < bytes; ++k) {
    uint8_t b = 0;
    for (int j = 0; j < 8; ++j) {
      const int y = h - 8 * k - j;
      if (y >= 0 && ink(gfx::GetPixel(x, y))) b |= static_cast<uint8_t>(0x80 >> j);
    }
    PortPut(PclByte(b));
  }
}

// PaintJet palette in sending order: screen colour, red, green, blue. Screen black
// prints as paper white and screen white as black.
struct PaintJetColour { int colour, red, green, blue; };
constexpr PaintJetColour kPaintJetPalette[] = {
    {14, 89, 83, 13}, {0, 90, 88, 85},  {4, 14, 8, 14},   {2, 3, 26, 22},
    {3, 2, 22, 64},   {5, 53, 5, 25},   {6, 12, 8, 10},   {7, 43, 43, 45},
    {8, 15, 16, 18},  {9, 3, 10, 46},   {10, 35, 58, 29}, {11, 38, 58, 78},
    {12, 52, 6, 19},  {13, 58, 12, 21}, {1, 4, 4, 29},    {15, 4, 4, 6},
};
static_assert(sizeof(kPaintJetPalette) / sizeof(kPaintJetPalette[0]) == 16);

// Type 7: the screen as a picture file, handed on to the configured command.
void PrintScreenService() {
  char name[16];
  for (int n = 1; n <= 999; ++n) {
    std::snprintf(name, sizeof name, "PRTSC%03d.PNG", n);
    if (!platform::DosFileExists(name)) break;
  }
  if (!platform::WriteScreenPng(name, platform::TheScreen())) return;
  if (auto command = platform::Setting("TVT_PRINTSCREEN"); command && !command->empty())
    g_hardcopy.runCommand(*command, name);
}

// Type 8. False when PRINTER.DRV is missing (the pointer is then shown already).
bool ExternalDriver() {
  // A run that was killed before it could rename the driver back left PRINTDRV.EXE alone.
  RecoverPrinterDriver();
  const auto path = platform::FindDosFile("PRINTER.DRV");
  FILE* f = path ? std::fopen(path->c_str(), "rb") : nullptr;
  if (!f) {
    ShowMouse();
    g_hardcopy.beep();
    g_hardcopy.notice(MZ("Brak pliku PRINTER.DRV"), MZ("Błąd"), true);
    return false;
  }
  std::fclose(f);
  platform::RenameDosFile("PRINTER.DRV", "PRINTDRV.EXE");
  g_hardcopy.runCommand("PRINTDRV.EXE", "");
  // Also when SIGTERM or SIGHUP arrived during the run: the name first, then the end.
  platform::RenameDosFile("PRINTDRV.EXE", "PRINTER.DRV");
  EndBySignal();
  return true;
}

}  // namespace

void RecoverPrinterDriver() {
  if (!platform::DosFileExists("PRINTER.DRV") && platform::DosFileExists("PRINTDRV.EXE"))
    platform::RenameDosFile("PRINTDRV.EXE", "PRINTER.DRV");
}

HardcopyState& Hardcopy() { return g_hardcopy; }

void ResetHardcopy() { g_hardcopy = HardcopyState{}; }

void PrintPclMono(int lastRow) {
  const gfx::Viewport v = gfx::State().view;
  const int w = v.x2 - v.x1, h = lastRow, bytes = (h - 7) / 8 + 2;
  PortBeginJob();
  for (const char* s : {"E", "*t75R", "&a6C", "&a6R", "*r1A"}) Statement(Esc(s));
  const std::string rowStart = Esc("*b" + std::to_string(bytes) + "W");
  for (int x = 0; x <= w; ++x) {
    PortWrite(rowStart);
    RasterBytes(x, h, bytes, [](int c) { return c != kPaper; });
    PortEnd();
  }
  Statement(Esc("*rB"));
  Statement(Esc("E"));
  PortEndJob();
}

void PrintEightPin(int mode, int passes) {
  std::string g;
  if (mode >= 0 && mode <= 7) {
    g = Esc("*") + static_cast<char>(mode);
  } else if (mode >= -4 && mode <= -1) {
    constexpr char kLetters[] = "KLYZ";  // modes -1..-4
    g = Esc(std::string(1, kLetters[-mode - 1]));
  } else {
    return;
  }
  const gfx::Viewport v = gfx::State().view;
  const int n = v.y2 + 1 - v.y1, w = v.x2 - v.x1;
  PortBeginJob();
  Statement(Esc("3") + '\x18');
  const std::string head = g + static_cast<char>(2 * n % 256) + static_cast<char>(2 * n / 256);
  for (int x0 = 0; x0 <= w; x0 += 8) {
    const int last = x0 + 7 <= w ? 7 : w - x0;
    for (int pass = 1; pass <= passes; ++pass) {
      PortWrite(head);
      for (int k = 1; k <= n; ++k) {
        uint8_t b = 0;
        for (int j = 0; j <= last; ++j)
          if (gfx::GetPixel(x0 + j, n - k) != kPaper) b |= static_cast<uint8_t>(0x80 >> j);
        PortPut(b);
        PortPut(b);
      }
      PortPut('\r');
      PortEnd();
    }
    Statement("\n");
  }
  Statement("\f");
  PortEndJob();
}

void PrintPaintJet() {
  const gfx::Viewport v = gfx::State().view;
  const int w = v.x2 - v.x1, h = v.y2 - v.y1, bytes = (h - 7) / 8 + 2;
  PortBeginJob();
  for (const char* s : {"E", "*t90R", "&a720H", "&a720V", "*r4U", "*r1A"}) Statement(Esc(s));
  for (const PaintJetColour& c : kPaintJetPalette) {
    Statement(Esc("*v" + std::to_string(c.red) + "A"));
    Statement(Esc("*v" + std::to_string(c.green) + "B"));
    Statement(Esc("*v" + std::to_string(c.blue) + "C"));
    Statement(Esc("*v" + std::to_string(c.colour) + "I"));
  }
  const std::string planeStart = Esc("*b" + std::to_string(bytes) + "V");
  for (int x = 0; x <= w; ++x) {
    for (int p = 0; p < 4; ++p) {
      PortWrite(planeStart);
      RasterBytes(x, h, bytes, [p](int c) { return (c >> p & 1) != 0; });
      PortEnd();
    }
    Statement(Esc("*b0W"));
  }
  Statement(Esc("*rB"));
  Statement(Esc("E"));
  PortEndJob();
}

void PrintScreenHardcopy() {
  HideMouse();
  switch (Shell().Settings.PrinterType) {
    case 1:
    case 3:
    case 6:
      PrintPclMono(429);
      break;
    case 2:
    case 4:
      gfx::SetViewport(0, 0, 639, 429, true);
      PrintEightPin(1, 2);
      gfx::SetViewport(0, 0, 639, 479, false);
      break;
    case 5:
      gfx::SetViewport(0, 0, 639, 429, true);
      PrintPaintJet();
      gfx::SetViewport(0, 0, 639, 479, false);
      break;
    case 7:
      PrintScreenService();
      break;
    case 8:
      if (!ExternalDriver()) return;
      break;
    default:
      break;
  }
  ShowMouse();
}

}  // namespace tvt

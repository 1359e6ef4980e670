// Screen hardcopies: the lesson page (rows 0..429 of the 640x480 screen) turned a quarter
// turn clockwise into PCL, 8-pin bit-image or PaintJet colour PCL data on the printer
// channel, and the dispatch by PrinterType. The built-in methods treat light grey (7), the
// page background, as paper. Pixels are read through the graphics layer's GetPixel,
// relative to the viewport.
#pragma once
#include <string_view>

#include "tvtutor/toolkit/run_command.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

// What the hand-offs of types 7 and 8 call; a test replaces them and ResetHardcopy puts
// them back.
struct HardcopyState {
  void (*runCommand)(std::string_view program, std::string_view parameters) = &RunCommand;
  void (*notice)(std::string_view message, std::string_view title, bool save) = &NoticeBox;
  void (*beep)() = &Beep;
};
HardcopyState& Hardcopy();
void ResetHardcopy();

// Rows lastRow..0 of every column across the viewport's width, 75 dpi raster.
void PrintPclMono(int lastRow);
// The viewport in bands of 8 columns; `mode` 0..7 is ESC * mode, -1..-4 ESC K, L, Y, Z;
// any other mode prints nothing. Every band is struck `passes` times.
void PrintEightPin(int mode, int passes);
// The viewport in four colour planes at 90 dpi, with the PaintJet palette.
void PrintPaintJet();

// Prints the screen by the method of Shell().Settings.PrinterType:
//   1, 3, 6 PCL monochrome; 2, 4 8-pin; 5 PaintJet; 7 the print-screen hand-off: the
//   whole screen as PRTSCnnn.PNG in the current directory (the first free number), and
//   when TVT_PRINTSCREEN names a command, that command with the file's name;
//   8 the external driver PRINTER.DRV, run as PRINTDRV.EXE.
void PrintScreenHardcopy();
// PRINTDRV.EXE without PRINTER.DRV is a driver a killed run left renamed: its name comes
// back (at start-up and before every type-8 print).
void RecoverPrinterDriver();

}  // namespace tvt

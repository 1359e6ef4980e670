// Program-wide state that the shell sets and every layer reads: start-up switches, colours
// from PALETA.INF, the settings of the options screen, the main menu's focus and command.
#pragma once
#include <cstdint>

namespace tvt {

struct ProgramSettings {
  uint8_t TextSpeed = 13;     // 1..12 letter by letter, 13 whole lines ("MAX")
  bool LargeFont = true;      // lesson text in the bitmap font
  uint8_t PrinterType = 1;    // 1..8
};

struct ShellState {
  bool BlankWhileDrawing = true;
  int16_t DefaultInkColour = 0;
  int16_t DefaultEmphasisColour = 15;
  bool LearningMenuFirstEntry = false;
  ProgramSettings Settings;
  uint8_t FocusedButton = 1;  // 1..5 of the main menu
  uint8_t MainCommand = 0;    // 0..5
};

ShellState& Shell();
void ResetShell();

}  // namespace tvt

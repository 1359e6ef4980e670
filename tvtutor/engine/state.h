// State of the lesson and test engine: the pen (the origin offset of pictures), the ink
// colours, the script variables and real registers, the loop, the hot-area cursor, the
// loaded script and the flags that the topic menus and the text writer share.
//
// LoadScript sets everything up for a new script; RunPage resets the pen, the hot-area
// cursor and the help links at every page start; RESET_PAGE resets the rest of the page
// state. ResetEngine is the whole-program reset that tests call.
#pragma once
#include <array>
#include <cstdint>

#include "tvtutor/engine/evaluator.h"
#include "tvtutor/engine/script_format.h"

namespace tvt {

constexpr int kScriptVariables = 50;

struct EngineState {
  int16_t PenX = 0;
  int16_t PenY = 0;
  int16_t InkColour = 0;
  int16_t EmphasisColour = 15;
  int16_t FileInkColour = 0;
  int16_t FileEmphasisColour = 15;
  uint16_t CurrentLine = 0;
  std::array<int16_t, kScriptVariables + 1> ScriptVariables{};  // 1..50; [0] unused
  engine::RealRegisters Registers{};                            // A, B, C, D
  uint16_t LoopCount = 0;
  uint16_t LoopCounter = 0;
  uint16_t LoopStart = 0;
  uint8_t CurrentArea = 1;
  bool RestoreGraphicsPending = false;
  bool HelpLinksActive = false;
  // The page a command ended the run with (PICTURE failing, GOTO_PAGE); -1: none.
  int32_t PageResult = -1;
  // Pages in a row that ended by themselves (GOTO_PAGE) without waiting for the user.
  uint16_t AutomaticJumps = 0;
  // Timed blanking of BLANK_DISPLAY: ticks counted against the limit while it is pending.
  uint16_t BlankLimit = 0;
  uint16_t BlankCounter = 0;
  bool BlankPending = false;
  void (*BlankPreviousHandler)() = nullptr;
  engine::ScriptStore Script;
};

EngineState& Engine();
void ResetEngine();

}  // namespace tvt

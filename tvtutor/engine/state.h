// State of the lesson and test engine that other parts of the program read: the pen
// (the origin offset of pictures) and the ink colours.
#pragma once
#include <cstdint>

namespace tvt {

struct EngineState {
  int16_t PenX = 0;
  int16_t PenY = 0;
  int16_t InkColour = 0;
  int16_t EmphasisColour = 15;
  int16_t FileInkColour = 0;
  int16_t FileEmphasisColour = 15;
};

EngineState& Engine();
void ResetEngine();

}  // namespace tvt

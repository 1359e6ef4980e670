// Text on the graphics screen with the Polish letters: each Polish letter (a Mazovia byte)
// is drawn as its base letter and its mark is added pixel by pixel, placed for the
// built-in 8x8 font at size 1.
#pragma once
#include <cstdint>
#include <string_view>

namespace tvt {

struct TextState {
  bool PolishLetters = true;
};
TextState& Text();
void ResetText();

// The text state a lesson or test script may change — the Polish letters, and the font,
// size, direction and justification of the graphics layer — kept when the scope opens and
// put back when it closes, so that no script leaves it changed for the rest of the
// program. `program` true also switches the Polish letters on inside the scope (for the
// program's own windows opened while a script runs).
class KeepTextState {
 public:
  explicit KeepTextState(bool program = false);
  ~KeepTextState();
  KeepTextState(const KeepTextState&) = delete;
  KeepTextState& operator=(const KeepTextState&) = delete;

 private:
  bool polish_;
  uint8_t font_, direction_, hJustify_, vJustify_;
  int charSize_, userMulX_, userDivX_, userMulY_, userDivY_;
};

void PolishOutText(std::string_view text);
void PolishOutTextXY(int16_t x, int16_t y, std::string_view text);
void WriteText(std::string_view text);
void WriteTextXY(int16_t x, int16_t y, std::string_view text);

}  // namespace tvt

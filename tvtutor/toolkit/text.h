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

void PolishOutText(std::string_view text);
void PolishOutTextXY(int16_t x, int16_t y, std::string_view text);
void WriteText(std::string_view text);
void WriteTextXY(int16_t x, int16_t y, std::string_view text);

}  // namespace tvt

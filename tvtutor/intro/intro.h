// The intro: TV.SCR's 256-colour picture with the maker's name, a rectangle of coloured
// sparkles that fades to black, a colour gradient with the letters "TV", and a pause, on
// the 320x200, 256-colour screen. A key shortens the sparkles and the pause; without
// TV.SCR there is no intro.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace tvt {

constexpr size_t kIntroPaletteBytes = 768;
constexpr size_t kIntroPictureBytes = 62976;  // rows 0..195 and 256 pixels of row 196

struct IntroPicture {
  std::array<uint8_t, kIntroPaletteBytes> palette{};   // 256 x 6-bit red, green, blue
  std::array<uint8_t, kIntroPictureBytes> pixels{};
};

// TV.SCR from bytes. A short file leaves the rest of the palette and picture at 0.
void DecodeIntroPicture(std::span<const uint8_t> file, IntroPicture& out);

// A line in n equal real steps (n the larger of |dx| and |dy|), each point rounded half away
// from zero: the start point is drawn, the end point is not. Nothing for n = 0.
void IntroLine(int x1, int y1, int x2, int y2, uint8_t colour);

void ShowIntro();

}  // namespace tvt

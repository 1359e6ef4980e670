// PALETA.INF: the default ink and emphasis colours of lessons, from the first line.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tvt {

// The first 50 characters of the first line: the first number is everything before the
// first blank, the second the rest of the line with every blank removed; both signed
// 16-bit decimals. False (values untouched) on a line without a blank, one that begins with
// a blank, or a number that does not parse.
bool ParsePaletteFile(std::span<const uint8_t> file, int16_t& ink, int16_t& emphasis);

// Reads PALETA.INF into Shell().DefaultInkColour / DefaultEmphasisColour; a missing or
// malformed file keeps the values.
void ReadPaletteFile();

}  // namespace tvt

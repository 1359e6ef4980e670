// Console fonts in PSF1 form (gzip-compressed or not) with their Unicode table, and the
// bitmap font built from one: each Mazovia code gets the glyph of its Unicode character.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "tools/tvtool/bvf.h"

namespace tvtool {

struct PsfFont {
  int height = 0;                          // the width is always 8
  std::vector<std::vector<uint8_t>> glyphs;  // one byte a row, most significant bit leftmost
  std::map<char32_t, int> glyphOf;         // Unicode -> glyph index (single characters only)
};

// Inflates gzip data; plain data (no gzip magic) is copied as it is. Output capped at 16 MiB.
bool Gunzip(std::span<const uint8_t> in, std::vector<uint8_t>& out, std::string* error);
bool DecodePsf(std::span<const uint8_t> file, PsfFont& font, std::string* error);

// Codes 0x00..0x7F are ASCII, 0x80..0xFF the Mazovia characters; a code whose character has
// no glyph in the font is left out (control codes among them).
BvfFont BitmapFontFromPsf(const PsfFont& psf, const std::string& description);

}  // namespace tvtool

// EXTFONT1.BVF, the large bitmap font: signature, description, CellWidth, CellHeight, one
// unused byte, then 256 glyph entries (code, present, and for a present glyph S, U and S
// data bytes: the glyph bits themselves when S = U, else packed).
//
// Packing: a stream of 16-bit little-endian flag words, read from bit 15 down, between
// the items they describe. Flag 0: one literal byte follows. Flag 1: three more flag bits
// give the length - 2 (2..9, most significant first), then one byte d: copy `length` bytes
// from 256 - d bytes back in the output (1..256; copies may overlap). A new flag word is
// read the moment the 16th bit of the previous one has been taken, so it can sit between
// the length bits of an item, or before its distance byte.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tvtool/diag.h"

namespace tvtool {

inline constexpr std::string_view kBvfSignature = "RASTROWNIK FONT FILE ";
static_assert(kBvfSignature.size() == 21);
inline constexpr int kMaxCell = 50;
inline constexpr size_t kGlyphSlotBytes = 313;  // 50x50 bits
inline constexpr size_t kMaxStoredBytes = 500;

struct BvfFont {
  std::string description;  // up to 255 bytes
  int cellWidth = 8;
  int cellHeight = 16;
  uint8_t spare = 0;  // the unused header byte
  // Glyph bits of each code: CellWidth x CellHeight bits, rows from the top, each row left
  // to right; bit k is bit (k mod 8), from the least significant, of byte k div 8.
  std::array<std::optional<std::vector<uint8_t>>, 256> glyphs;
  // Filled by DecodeBvf: the stored size S of each present glyph (S < U: packed).
  std::array<uint16_t, 256> storedSize{};
};

size_t GlyphBytes(int cellWidth, int cellHeight);
bool GlyphPixel(std::span<const uint8_t> glyph, int cellWidth, int x, int y);

// A shortest packing of `data` (a shortest-path parse over flag bits and bytes).
std::vector<uint8_t> PackGlyph(std::span<const uint8_t> data);
// Unpacks to exactly `size` bytes; false if the input ends early or a copy reaches back
// before the start of the output.
bool UnpackGlyph(std::span<const uint8_t> packed, size_t size, std::vector<uint8_t>& out);

// A glyph is stored packed when that is shorter than the plain bytes, plain otherwise
// (the reader tells the two apart by S != U).
std::vector<uint8_t> EncodeBvf(const BvfFont& font);
bool DecodeBvf(std::span<const uint8_t> file, BvfFont& font, std::string* error);

// Readable form: "description TEXT", "cell W H", "spare N" (when not 0), then per present
// glyph "glyph 0xNN [the character]" and its H rows of W characters '#' and '.'; lines
// starting with ';' and anything after " ;" on a glyph line are comments.
std::string FormatBvf(const BvfFont& font);
// Reads the readable form back (errors into diag as FILE:LINE: message).
bool ParseBvfText(std::string_view text, Diag& diag, BvfFont& font);

}  // namespace tvtool

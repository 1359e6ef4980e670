// The large bitmap font EXTFONT1.BVF: glyphs of up to 50x50 pixels, drawn by
// DrawBitmapText with the fast pixel routine.
//
// File (little-endian): the 21-byte signature, L, L bytes of description, CellWidth,
// CellHeight, one unused byte, then 256 entries for the codes 0..255:
//   code (must equal the entry's position), present (1 = a glyph follows),
//   and if present: S (stored size, at most 500), U (unpacked size, at most 313), S bytes
//   (the glyph bits when S == U, else compressed, see UnpackGlyph).
// Glyph bits: CellWidth x CellHeight bits in rows from the top, each row left to right;
// bit k is bit (k mod 8), from the least significant, of byte (k div 8).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tvt {

inline constexpr std::string_view kBvfSignature = "RASTROWNIK FONT FILE ";
static_assert(kBvfSignature.size() == 21);
constexpr size_t kGlyphBytes = 313;     // 50 x 50 bits
constexpr size_t kMaxStoredGlyph = 500;
constexpr int kMaxCell = 50;

using GlyphBits = std::array<uint8_t, kGlyphBytes>;

struct BitmapFont {
  bool FontLoaded = false;
  uint8_t CellWidth = 0;
  uint8_t CellHeight = 0;
  std::array<std::unique_ptr<GlyphBits>, 256> GlyphTable;  // empty slot: nullptr
};

BitmapFont& Font();
void ResetFont();

// Decompresses `in` into exactly `outSize` bytes: a 16-bit flag word (bit 15 first);
// bit 0: copy one byte; bit 1: three bits give a length of 2..9, then a byte d gives the
// distance 256 - d back in the output. A new flag word is read the moment the previous
// one runs out. False if the input ends early or a copy reaches before the output's start.
bool UnpackGlyph(std::span<const uint8_t> in, size_t outSize, uint8_t* out);

// Checks a whole font file and, if it is sound, replaces `font` with it. A file whose
// sizes lie outside the format (cells above 50 or 0, S > 500, U > 313, or compressed data
// that cannot be unpacked) is rejected as a whole.
bool DecodeBitmapFont(std::span<const uint8_t> file, BitmapFont& font);

// The program's load of EXTFONT1.BVF into Font(); false (and FontLoaded false) on any fault
// or with less than 82000 bytes of free memory.
bool LoadBitmapFont(std::string_view fileName);

void DrawBitmapText(int16_t x, int16_t y, uint8_t colour, std::string_view text);
// The same on the 320x200, 256-colour screen: each set pixel at byte y * 320 + x.
void DrawBitmapText13(int16_t x, int16_t y, uint8_t colour, std::string_view text);

}  // namespace tvt

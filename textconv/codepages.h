// The nine standards for coding the Polish letters (and Normalny, the letters replaced by
// their Latin base letters), and the byte-for-byte conversion between them.
//
// Only the 18 Polish letters of the source standard are ever changed; every other byte
// passes unchanged, even if it happens to be a letter of the target standard. Conversion
// of a buffer is one lookup per byte in a 256-byte table built at compile time for each
// (from, to) pair.
//
// User-interface texts are stored in Mazovia and converted once, with ConvertUiText, when
// the element that shows them is created. UiStandard is settled at start-up and then fixed.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace textconv {

// 1..10 name a standard; 255 stands for "not configured" while RASTROW.DCF is read.
using StandardCode = uint8_t;

inline constexpr StandardCode kNormalny = 1;
inline constexpr StandardCode kMazovia = 2;
inline constexpr StandardCode kCsk = 3;
inline constexpr StandardCode kCyfromat = 4;
inline constexpr StandardCode kDhn = 5;
inline constexpr StandardCode kLatin2 = 6;      // code page 852
inline constexpr StandardCode kIea = 7;
inline constexpr StandardCode kLogic = 8;
inline constexpr StandardCode kMicrovex = 9;
inline constexpr StandardCode kIsoLatin2 = 10;  // ISO 8859-2
inline constexpr StandardCode kNoStandard = 255;

constexpr bool IsStandard(StandardCode c) { return c >= kNormalny && c <= kIsoLatin2; }

// Positions 1..18 of a LetterTable row (index 0..17 here).
inline constexpr int kLetterCount = 18;

// Row c holds the codes of the 18 letters in standard c; row 0 is unused (all zero), so a
// row is indexed by its StandardCode directly. Within a row the 18 values are distinct.
// clang-format off
inline constexpr std::array<std::array<uint8_t, kLetterCount>, 11> LetterTable = {{
  //  Ą     Ć     Ę     Ł     Ń     Ó     Ś     Ź     Ż     ą     ć     ę     ł     ń     ó     ś     ź     ż
  {},                                                                                                          // 0 (none)
  { 'A',  'C',  'E',  'L',  'N',  'O',  'S',  'Z',  'Z',  'a',  'c',  'e',  'l',  'n',  'o',  's',  'z',  'z'}, // 1 Normalny
  {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1, 0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7}, // 2 Mazovia
  {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x87, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA8, 0xA7}, // 3 CSK
  {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x87, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x98, 0x97}, // 4 Cyfromat
  {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x87, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x91, 0x90}, // 5 DHN
  {0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD, 0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE}, // 6 Latin II
  {0x8F, 0x80, 0x90, 0x9C, 0xA5, 0x99, 0xEB, 0x9D, 0x92, 0xA0, 0x9B, 0x82, 0x9F, 0xA4, 0xA2, 0x87, 0xA8, 0x91}, // 7 I.E.A.
  {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91}, // 8 Logic
  {0x8F, 0x80, 0x90, 0x9C, 0xA5, 0x93, 0x98, 0x9D, 0x92, 0xA0, 0x9B, 0x82, 0x9F, 0xA4, 0xA2, 0x87, 0xA8, 0x91}, // 9 Microvex
  {0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF, 0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF}, // 10 ISO Latin II
}};
// clang-format on
static_assert(LetterTable.size() == 11 && LetterTable[0].size() == kLetterCount);

// The names of the standards as the dialogs list them (Mazovia, tilde marks the hot key).
std::string_view StandardName(StandardCode c);

// The 256-byte translation table of a pair. An invalid code on either side (outside
// 1..10) gives the identity table: nothing is converted.
const std::array<uint8_t, 256>& TranslationTable(StandardCode from, StandardCode to);

uint8_t ConvertChar(uint8_t b, StandardCode from, StandardCode to);
// Same length as s; Normalny as the source converts nothing.
std::string ConvertText(std::string_view s, StandardCode from, StandardCode to);
// Converts n bytes in place (the file conversion's inner loop).
void ConvertBuffer(uint8_t* p, size_t n, StandardCode from, StandardCode to);

// The widest vector instructions the conversions use, where the processor has them.
enum class VectorWidth : uint8_t { Scalar, Avx2, Avx512 };

// Program-wide state of the code pages: the standard of the user-interface texts, and
// the vector width (tests narrow it to check each path against the others).
struct CodePageState {
  StandardCode UiStandard = kMazovia;
  VectorWidth Vectors = VectorWidth::Avx512;
};
extern CodePageState codePages;
void ResetCodePageState();

// ConvertText(s, Mazovia, UiStandard).
std::string ConvertUiText(std::string_view s);

// The start-up decision: a screen that cannot show loadable shapes (here: a terminal
// without UTF-8) gets Normalny whatever is configured; otherwise a configured standard is
// taken as it is, and "not configured" (kNoStandard) means Mazovia through our own glyphs.
StandardCode SettleUiStandard(bool glyphsLoadable, StandardCode configured);

// The dialog choices that mirror the standards: FileStandard = choice + 2 (choice 0..8);
// ScreenStandard = Normalny for choice 9, else choice + 2. Out-of-range values are
// clamped to the first item.
StandardCode FileStandardFromChoice(int choice);
int FileStandardChoiceOf(StandardCode fileStandard);
StandardCode ScreenStandardFromChoice(int choice);
int ScreenStandardChoiceOf(StandardCode screenStandard);

}  // namespace textconv

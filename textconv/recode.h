// Conversion between any two of the standards the command line knows: the nine of the
// viewer, UTF-8 and Windows-1250 (and Normalny as a target).
//
// Between two of the nine the conversion is the viewer's: only the 18 letters change, by
// ConvertBuffer, so the bytes are those of F4. Where UTF-8 or Windows-1250 is on either
// side, the conversion goes by character: every byte of the source is the character its
// code page gives it (the 18 letters at their places; code page 852, ISO 8859-2 and
// Windows-1250 by their own tables; the other six standards by the PC's code page 437,
// as the viewer shows them), and that character is written in the target where the target
// has it. A character the target lacks keeps the source's bytes and is counted, as is a
// byte that is not valid UTF-8.
//
// Line ends can be kept, or made CR LF or LF (a lone CR counts as a line end, as in the
// viewer). The work is done a block at a time; SafeCut tells the caller where a block may
// end so that no UTF-8 sequence and no CR LF pair is split between two blocks. Into UTF-8
// the bytes go 32 or 64 at a time where the processor has AVX2 or byte permutes over two
// registers (codePages.Vectors narrows that for the tests), a byte at a time otherwise.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textconv/codepages.h"

namespace textconv {

// Beyond the viewer's codes 1..10.
inline constexpr StandardCode kUtf8 = 11;
inline constexpr StandardCode kCp1250 = 12;
inline constexpr StandardCode kAscii = 13;  // no byte above 127: as a source, a plain copy

// A source of a conversion: the nine, UTF-8, Windows-1250 or ASCII.
constexpr bool IsSourceStandard(StandardCode c) {
  return (c >= kMazovia && c <= kIsoLatin2) || c == kUtf8 || c == kCp1250 || c == kAscii;
}
// A target: the nine, UTF-8, Windows-1250 or Normalny.
constexpr bool IsTargetStandard(StandardCode c) {
  return (c >= kNormalny && c <= kIsoLatin2) || c == kUtf8 || c == kCp1250;
}

// The command line's names: maz csk cyfromat dhn 852 iea logic microvex iso2 utf8 cp1250,
// normalny and ascii.
struct StandardNaming {
  StandardCode code;
  std::string_view name;     // on the command line
  std::string_view title;    // for --list and the viewer (UTF-8)
};
inline constexpr std::array<StandardNaming, 13> kStandardNames = {{
    {kMazovia, "maz", "Mazovia"},
    {kCsk, "csk", "CSK"},
    {kCyfromat, "cyfromat", "Cyfromat"},
    {kDhn, "dhn", "DHN"},
    {kLatin2, "852", "Latin II (strona kodowa 852)"},
    {kIea, "iea", "I.E.A."},
    {kLogic, "logic", "Logic"},
    {kMicrovex, "microvex", "Microvex"},
    {kIsoLatin2, "iso2", "ISO Latin II (ISO 8859-2)"},
    {kUtf8, "utf8", "UTF-8"},
    {kCp1250, "cp1250", "Windows-1250"},
    {kNormalny, "normalny", "Normalny (litery bez znaków diakrytycznych)"},
    {kAscii, "ascii", "ASCII (bez bajtów powyżej 127)"},
}};
std::optional<StandardCode> StandardByName(std::string_view name);
std::string_view StandardCliName(StandardCode c);
std::string_view StandardTitle(StandardCode c);

// The character of byte b in an 8-bit standard (the nine, Windows-1250; ASCII below
// 0x80); 0 where the code page has none. Normalny and ASCII have only the lower half.
char32_t CharOf(StandardCode s, uint8_t b);

// The Unicode of the 18 letters in LetterTable order (Ą Ć … ź ż).
inline constexpr std::array<char32_t, kLetterCount> kLetterChars = {
    U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ó', U'Ś', U'Ź', U'Ż',
    U'ą', U'ć', U'ę', U'ł', U'ń', U'ó', U'ś', U'ź', U'ż'};

// Appends the UTF-8 of c; returns the number of bytes (1..4).
size_t EncodeUtf8(char32_t c, uint8_t* out);
// The code point of the valid UTF-8 sequence at p (at most n bytes), its length in
// `len`; nullopt for an invalid or incomplete sequence (len is then 1).
std::optional<char32_t> DecodeUtf8At(const uint8_t* p, size_t n, size_t& len);

enum class LineEnds { Keep, CrLf, Lf };
std::optional<LineEnds> LineEndsByName(std::string_view name);

class Recoder {
 public:
  // from: IsSourceStandard; to: IsTargetStandard (checked by the caller).
  Recoder(StandardCode from, StandardCode to, LineEnds ends = LineEnds::Keep);

  StandardCode from() const { return from_; }
  StandardCode to() const { return to_; }

  // Where a block of n bytes that is not the last one may be cut: before a UTF-8 sequence
  // that the block does not hold whole, and before a final CR when line ends change.
  size_t SafeCut(const uint8_t* p, size_t n) const;
  // An output buffer of this size takes the conversion of n input bytes.
  static size_t OutputBound(size_t n) { return 4 * n + 16; }
  // Converts n bytes (the caller cuts blocks with SafeCut), using `out` (OutputBound(n)
  // bytes) and, when line ends change, `work` (2n + 16 bytes). The conversions that
  // keep the length work in place. Returns where the result is (in, out or work) and its
  // length; adds the characters that have no place in the target to *unmapped.
  const uint8_t* Convert(uint8_t* in, size_t n, uint8_t* out, uint8_t* work, size_t& length,
                         uint64_t* unmapped) const;

  // The whole conversion of a text in memory (tests, the viewer's small texts).
  std::string ConvertAll(std::string_view s, uint64_t* unmapped = nullptr) const;

 private:
  enum class Kind { Copy, Letters, Bytes, ToUtf8, FromUtf8, Utf8ToNormalny };
  size_t ConvertCodes(uint8_t* in, size_t n, uint8_t* out, uint64_t* unmapped) const;

  StandardCode from_, to_;
  LineEnds ends_;
  Kind kind_ = Kind::Copy;
  // Bytes: the target byte of each source byte, and which of them have no target.
  std::array<uint8_t, 256> byteMap_{};
  std::array<bool, 256> byteLost_{};
  // ToUtf8: each source byte's UTF-8 (up to 3 bytes, in memory order) with its length
  // in the top byte.
  std::array<uint32_t, 256> utf8Of_{};
  // The vector path's tables: for the bytes 0x80..0xFF by high nibble (8..F) and low
  // nibble, the lead and trail byte of a two-byte character; lead 0 for any other.
  std::array<std::array<uint8_t, 16>, 8> utf8Lead_{}, utf8Trail_{};
  // FromUtf8: the target byte of each character the target has (sorted by character).
  std::vector<std::pair<char32_t, uint8_t>> byteOfChar_;
};

}  // namespace textconv

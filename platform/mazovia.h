// Mazovia, the code page of every text the programs show and store. Sources are UTF-8;
// MZ("...") converts a literal at compile time, ToMazovia/FromMazovia at run time.
// This header is the one place where that conversion lives.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mazovia {

struct Letter { char32_t code; unsigned char byte; };
// The 18 Polish letters and their Mazovia bytes.
inline constexpr std::array<Letter, 18> kPolish = {{
    {U'ą', 0x86}, {U'ć', 0x8D}, {U'Ą', 0x8F}, {U'Ę', 0x90}, {U'ę', 0x91}, {U'ł', 0x92},
    {U'Ć', 0x95}, {U'Ś', 0x98}, {U'Ł', 0x9C}, {U'ś', 0x9E}, {U'Ź', 0xA0}, {U'Ż', 0xA1},
    {U'ó', 0xA2}, {U'Ó', 0xA3}, {U'ń', 0xA4}, {U'Ń', 0xA5}, {U'ź', 0xA6}, {U'ż', 0xA7},
}};

// Unicode of every Mazovia byte 0x80..0xFF (the PC's usual characters elsewhere).
extern const std::array<char32_t, 128> kHighHalf;

// One UTF-8 sequence at s[i] (advancing i); invalid bytes give U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t v = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    v = (v << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return v;
}

// The Mazovia byte of a Polish letter or ASCII character; -1 for anything else.
constexpr int PolishByte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (const Letter& l : kPolish)
    if (l.code == c) return l.byte;
  return -1;
}

// Deliberately not constexpr: reaching it during constant evaluation is a compile error.
void NotAMazoviaCharacter();

template <size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
};

template <size_t N>
struct MazoviaText {
  char bytes[N]{};
  size_t size = 0;
};

template <Utf8Literal L>
consteval auto ConvertLiteral() {
  constexpr size_t n = sizeof(L.text);
  MazoviaText<n> out;
  std::string_view s(L.text, n - 1);
  for (size_t i = 0; i < s.size();) {
    int b = PolishByte(DecodeUtf8(s, i));
    if (b < 0) NotAMazoviaCharacter();  // stops the compilation: the text cannot be shown
    out.bytes[out.size++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal L>
struct LiteralHolder { static constexpr auto value = ConvertLiteral<L>(); };

template <Utf8Literal L>
constexpr std::string_view Literal() {
  return std::string_view(LiteralHolder<L>::value.bytes, LiteralHolder<L>::value.size);
}

// Appends one character as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// Run-time conversions. ToMazovia maps a character without a Mazovia byte to '?'.
std::string ToMazovia(std::string_view utf8);
std::string FromMazovia(std::string_view mazovia);
// True if every character of the UTF-8 text has a Mazovia byte; `bad` gets the offset of
// the first one that has not.
bool FitsMazovia(std::string_view utf8, size_t* bad = nullptr);

// Upper-casing for comparisons: a-z and the nine small Polish letters to their capitals.
unsigned char UpperCase(unsigned char c);

}  // namespace mazovia

#define MZ(s) (::mazovia::Literal<s>())

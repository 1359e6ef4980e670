#include "platform/mazovia.h"

#include "platform/cp437.h"

namespace mazovia {

namespace {
// The PC's characters with the 18 Polish letters at their Mazovia places.
constexpr std::array<char32_t, 128> MakeHighHalf() {
  std::array<char32_t, 128> t{};
  for (int i = 0; i < 128; ++i) t[i] = cp437::kChars[0x80 + i];
  for (const Letter& l : kPolish) t[l.byte - 0x80] = l.code;
  return t;
}
}  // namespace

const std::array<char32_t, 128> kHighHalf = MakeHighHalf();

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {
int MazoviaByte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] == c) return 0x80 + i;
  return -1;
}
}  // namespace

std::string ToMazovia(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    int b = MazoviaByte(DecodeUtf8(utf8, i));
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

std::string FromMazovia(std::string_view mazovia) {
  std::string out;
  out.reserve(mazovia.size() * 2);
  for (unsigned char c : mazovia) AppendUtf8(out, c < 0x80 ? c : kHighHalf[c - 0x80]);
  return out;
}

bool FitsMazovia(std::string_view utf8, size_t* bad) {
  for (size_t i = 0; i < utf8.size();) {
    size_t at = i;
    if (MazoviaByte(DecodeUtf8(utf8, i)) < 0) {
      if (bad) *bad = at;
      return false;
    }
  }
  return true;
}

unsigned char UpperCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x86: return 0x8F;  // ą Ą
    case 0x8D: return 0x95;  // ć Ć
    case 0x91: return 0x90;  // ę Ę
    case 0x92: return 0x9C;  // ł Ł
    case 0xA4: return 0xA5;  // ń Ń
    case 0xA2: return 0xA3;  // ó Ó
    case 0x9E: return 0x98;  // ś Ś
    case 0xA6: return 0xA0;  // ź Ź
    case 0xA7: return 0xA1;  // ż Ż
    default: return c;
  }
}

}  // namespace mazovia

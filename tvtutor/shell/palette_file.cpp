#include "tvtutor/shell/palette_file.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "tvtutor/toolkit/globals.h"

namespace tvt {

namespace {
// A signed 16-bit decimal: leading blanks, an optional sign, digits, nothing after them.
bool ParseInt16(std::string_view s, int16_t& out) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 32768) return false;
  }
  if (negative) v = -v;
  if (v < -32768 || v > 32767) return false;
  out = static_cast<int16_t>(v);
  return true;
}
}  // namespace

bool ParsePaletteFile(std::span<const uint8_t> file, int16_t& ink, int16_t& emphasis) {
  std::string line;
  for (uint8_t c : file) {
    if (c == '\r' || c == '\n' || line.size() == 50) break;
    line += static_cast<char>(c);
  }
  const size_t blank = line.find(' ');
  if (blank == std::string::npos || blank == 0) return false;
  std::string rest;
  for (char c : std::string_view(line).substr(blank + 1))
    if (c != ' ') rest += c;
  int16_t a = 0, b = 0;
  if (!ParseInt16(std::string_view(line).substr(0, blank), a) || !ParseInt16(rest, b))
    return false;
  ink = a;
  emphasis = b;
  return true;
}

void ReadPaletteFile() {
  std::vector<uint8_t> file;
  if (!platform::ReadDosFile("PALETA.INF", file, 4096)) return;
  ParsePaletteFile(file, Shell().DefaultInkColour, Shell().DefaultEmphasisColour);
}

}  // namespace tvt

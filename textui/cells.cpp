#include "textui/cells.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/mazovia.h"

namespace textui {
namespace {

using mazovia::AppendUtf8;

// Code page 437 as the PC shows it, byte 0 as a blank.
constexpr const std::array<char32_t, 256>& kPc = cp437::kChars;
static_assert(kPc.size() == 256);

// The 18 letters in the order of the letter rows.
constexpr char32_t kLetters[18] = {U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ó', U'Ś', U'Ź', U'Ż',
                                   U'ą', U'ć', U'ę', U'ł', U'ń', U'ó', U'ś', U'ź', U'ż'};

char32_t AsciiOf(char32_t c) {
  switch (c) {
    case U'─': case U'═': case U'▬': return U'-';
    case U'│': case U'║': return U'|';
    case U'┌': case U'┐': case U'└': case U'┘': case U'╔': case U'╗': case U'╚': case U'╝':
    case U'├': case U'┤': case U'┬': case U'┴': case U'┼': case U'╟': case U'╢': return U'+';
    // Shades (the scroll bars' track) and blocks (their thumb) stay apart.
    case U'░': case U'▒': case U'▓': return U':';
    case U'█': case U'■': return U'#';
    case U'▄': case U'▀': return U' ';
    case U'▐': return U'[';
    case U'▌': return U']';
    case U'↑': case U'▲': return U'^';
    case U'↓': case U'▼': return U'v';
    case U'→': case U'►': return U'>';
    case U'←': case U'◄': return U'<';
    case U'•': case U'∙': case U'·': return U'*';
    default: return c < 0x7F ? c : U'?';
  }
}
}  // namespace

Rect Rect::Intersect(const Rect& r) const {
  return {std::max(ax, r.ax), std::max(ay, r.ay), std::min(bx, r.bx), std::min(by, r.by)};
}

void Grid::Clear(uint8_t attr) {
  for (auto& row : cells) row.fill(Cell{' ', attr});
}

Charset MakeCharset(const uint8_t* letters) {
  Charset cs;
  cs.glyph = kPc;
  cs.line = kPc;
  if (letters)
    for (int i = 0; i < 18; ++i) cs.glyph[letters[i]] = kLetters[i];
  return cs;
}

Charset AsciiCharset() {
  Charset cs;
  for (int i = 0; i < 256; ++i) cs.glyph[i] = cs.line[i] = AsciiOf(kPc[i]);
  return cs;
}


std::string ToScreenBytes(const Charset& cs, std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t u = mazovia::DecodeUtf8(utf8, i);
    char got = '?';
    for (int k = 0x80; k < 256; ++k)
      if (cs.glyph[k] == u) {
        got = static_cast<char>(k);
        break;
      }
    out += got;
  }
  return out;
}

std::string FromScreenBytes(const Charset& cs, std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      AppendUtf8(out, cs.glyph[b]);
  }
  return out;
}

std::string GridText(const Grid& g, const Charset& cs) {
  std::string out;
  for (const auto& row : g.cells) {
    for (const Cell& c : row) AppendUtf8(out, cs.Of(c));
    out += '\n';
  }
  return out;
}

std::string GridText(const Grid& g, const Charset& cs, Rect area) {
  std::string out;
  for (int y = area.ay; y < area.by; ++y) {
    for (int x = area.ax; x < area.bx; ++x) AppendUtf8(out, cs.Of(g.cells[y][x]));
    out += '\n';
  }
  return out;
}

std::string GridAttrText(const Grid& g, const std::array<char, 256>& letters, Rect area) {
  std::string out;
  for (int y = area.ay; y < area.by; ++y) {
    for (int x = area.ax; x < area.bx; ++x) out += letters[g.cells[y][x].attr];
    out += '\n';
  }
  return out;
}

Canvas Canvas::Sub(const Rect& r) const {
  Rect abs = r.Moved(ox_, oy_);
  return Canvas(g_, abs.ax, abs.ay, abs.Intersect(clip_));
}

void Canvas::Put(int x, int y, uint8_t ch, uint8_t attr, bool text) {
  x += ox_;
  y += oy_;
  if (!clip_.Contains(x, y) || x < 0 || y < 0 || x >= kCols || y >= kRows) return;
  g_.cells[y][x] = Cell{ch, attr, text};
}

void Canvas::PutAttr(int x, int y, uint8_t attr) {
  x += ox_;
  y += oy_;
  if (!clip_.Contains(x, y) || x < 0 || y < 0 || x >= kCols || y >= kRows) return;
  g_.cells[y][x].attr = attr;
}

void Canvas::Fill(const Rect& r, uint8_t ch, uint8_t attr) {
  for (int y = r.ay; y < r.by; ++y)
    for (int x = r.ax; x < r.bx; ++x) Put(x, y, ch, attr);
}

int Canvas::Text(int x, int y, std::string_view s, uint8_t attr, int maxWidth) {
  int n = 0;
  for (char c : s) {
    if (n >= maxWidth) break;
    Put(x + n++, y, static_cast<uint8_t>(c), attr, true);
  }
  return x + n;
}

int Canvas::HotText(int x, int y, std::string_view s, uint8_t attr, uint8_t hot,
                    int maxWidth) {
  int n = 0;
  bool inHot = false;
  for (char c : s) {
    if (c == '~') {
      inHot = !inHot;
      continue;
    }
    if (n >= maxWidth) break;
    Put(x + n++, y, static_cast<uint8_t>(c), inHot ? hot : attr, true);
  }
  return x + n;
}

void Canvas::Box(const Rect& r, bool dbl, uint8_t attr) {
  const uint8_t h = dbl ? 0xCD : 0xC4, v = dbl ? 0xBA : 0xB3;
  for (int x = r.ax + 1; x < r.bx - 1; ++x) {
    Put(x, r.ay, h, attr);
    Put(x, r.by - 1, h, attr);
  }
  for (int y = r.ay + 1; y < r.by - 1; ++y) {
    Put(r.ax, y, v, attr);
    Put(r.bx - 1, y, v, attr);
  }
  Put(r.ax, r.ay, dbl ? 0xC9 : 0xDA, attr);
  Put(r.bx - 1, r.ay, dbl ? 0xBB : 0xBF, attr);
  Put(r.ax, r.by - 1, dbl ? 0xC8 : 0xC0, attr);
  Put(r.bx - 1, r.by - 1, dbl ? 0xBC : 0xD9, attr);
}

int HotWidth(std::string_view s) {
  int n = 0;
  for (char c : s) n += c != '~';
  return n;
}

uint8_t HotLetter(std::string_view s) {
  size_t p = s.find('~');
  if (p == std::string_view::npos || p + 1 >= s.size()) return 0;
  uint8_t c = static_cast<uint8_t>(s[p + 1]);
  return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c;
}

}  // namespace textui

// The text screen of the windowing layer: 80x25 cells, each a character byte and an
// attribute byte (high nibble background, low nibble foreground), as on the PC.
//
// Widgets draw only through a Canvas (an origin and a clip rectangle over the Grid); a
// backend copies the finished Grid out. A byte becomes a visible character through the
// Charset of the screen: the PC's usual characters with the 18 Polish letters of the
// screen's standard at their codes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace textui {

constexpr int kCols = 80, kRows = 25;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  // Written as text (Text, HotText) rather than as a frame, bar or marker (Put). Text
  // shows the screen's letters; drawing always shows the PC's line characters, so that
  // a standard with letters at line-drawing codes (ISO 8859-2: B1 B3 BC BF) keeps its
  // frames whole.
  bool text = false;
  bool operator==(const Cell&) const = default;
};

// Half-open rectangle: columns ax..bx-1, rows ay..by-1.
struct Rect {
  int ax = 0, ay = 0, bx = 0, by = 0;
  int Width() const { return bx - ax; }
  int Height() const { return by - ay; }
  bool Contains(int x, int y) const { return x >= ax && x < bx && y >= ay && y < by; }
  Rect Moved(int dx, int dy) const { return {ax + dx, ay + dy, bx + dx, by + dy}; }
  Rect Intersect(const Rect& r) const;
  bool Empty() const { return ax >= bx || ay >= by; }
  bool operator==(const Rect&) const = default;
};

struct Grid {
  std::array<std::array<Cell, kCols>, kRows> cells{};
  void Clear(uint8_t attr = 0x07);
  const Cell& At(int x, int y) const { return cells[y][x]; }
};

// Unicode of each screen byte. Bytes 0..31 show the PC's pictures (byte 24 the up
// arrow, 25 the down arrow), 0x80..0xFF code page 437 with the letters placed on top.
struct Charset {
  std::array<char32_t, 256> glyph{};  // text cells
  std::array<char32_t, 256> line{};   // drawing cells
  char32_t Of(const Cell& c) const { return c.text ? glyph[c.ch] : line[c.ch]; }
};
// The PC's characters with `letters[i]` (the screen's byte of the i-th Polish letter, in
// the order Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż) showing that letter. A null `letters`
// gives the plain PC set.
Charset MakeCharset(const uint8_t* letters);
// The plain 7-bit fallback for terminals that cannot show UTF-8: line drawing as + - |,
// everything else above 126 as '?'.
Charset AsciiCharset();

// File names between the system (UTF-8) and the screen's bytes: a character the screen
// cannot show becomes '?'; a screen byte becomes the character it shows.
std::string ToScreenBytes(const Charset& cs, std::string_view utf8);
std::string FromScreenBytes(const Charset& cs, std::string_view bytes);
// The grid as text: one line per row, characters through the charset, trailing blanks
// kept so that the 80 columns line up.
std::string GridText(const Grid& g, const Charset& cs);
// The attributes of `area` as a parallel block: one letter per cell, `letters[attr]`.
std::string GridAttrText(const Grid& g, const std::array<char, 256>& letters, Rect area);
// The characters of `area` only, a line per row.
std::string GridText(const Grid& g, const Charset& cs, Rect area);

// Drawing surface of one view: coordinates relative to `origin`, clipped to `clip`
// (in grid coordinates).
class Canvas {
 public:
  Canvas(Grid& g, int ox, int oy, Rect clip) : g_(g), ox_(ox), oy_(oy), clip_(clip) {}
  Canvas Sub(const Rect& r) const;  // r relative to this canvas
  void Put(int x, int y, uint8_t ch, uint8_t attr, bool text = false);
  void PutAttr(int x, int y, uint8_t attr);
  void Fill(const Rect& r, uint8_t ch, uint8_t attr);
  // Writes bytes from (x, y); returns the column after the last one written.
  int Text(int x, int y, std::string_view s, uint8_t attr, int maxWidth = 1 << 20);
  // Text with ~hot~ letters drawn in `hot`; returns the column after the text.
  int HotText(int x, int y, std::string_view s, uint8_t attr, uint8_t hot,
              int maxWidth = 1 << 20);
  void Box(const Rect& r, bool dbl, uint8_t attr);  // frame lines along r's edge
  Grid& grid() { return g_; }
  int ox() const { return ox_; }
  int oy() const { return oy_; }

 private:
  Grid& g_;
  int ox_, oy_;
  Rect clip_;
};

// Length of a ~hot~ text on screen (the tildes take no cell) and its hot letter
// (upper-cased ASCII or the byte itself; 0 if there is none).
int HotWidth(std::string_view s);
uint8_t HotLetter(std::string_view s);

}  // namespace textui

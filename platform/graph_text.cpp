// Text output in the built-in 8x8 font and the stroke fonts.
//
// Layout: the text is laid out horizontally in a box W = TextWidth wide and
// H = TextHeight high, then the box is placed by the justification and, for vertical
// text, turned a quarter turn counter-clockwise about the reference point (the text
// reads upwards and the glyphs' tops face left).
//   8x8 font at size n: cells of 8n x 8n; each font pixel is an n x n block; with top
//     justification the glyph's top-left is at the reference point; bottom justification
//     puts the cell's last row on it.
//   Stroke fonts: Hershey units scaled by the size's factor (size 4 = one pixel a unit)
//     or by SetUserCharSize; the box runs from kBodyTop to the baseline, so bottom
//     justification puts the baseline on the reference point and descenders hang below.
//     A glyph's ink starts at the pen (x rounded down, so that it never passes the
//     advance); the advance, rounded to whole pixels, moves the pen.
// Bytes that a stroke font has no glyph for draw nothing and advance like a blank.
#include <cmath>

#include "platform/fonts.h"
#include "platform/graph_internal.h"

namespace gfx {

namespace {

// Scale of the stroke fonts for the sizes 1..10, as multiplier / divisor.
constexpr int kSizeScale[10][2] = {
    {3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1},
};
static_assert(sizeof(kSizeScale) / sizeof(kSizeScale[0]) == 10);

const fonts::StrokeFont* StrokeFontOf(Font f) {
  switch (f) {
    case TriplexFont: return &fonts::kTriplex;
    case SmallFont: return &fonts::kSmall;
    case SansSerifFont: return &fonts::kSansSerif;
    case GothicFont: return &fonts::kGothic;
    default: return nullptr;
  }
}

int BitmapSize(const GraphState& g) { return std::clamp(g.charSize, 1, 10); }

struct Scale {
  double x, y;
};

Scale StrokeScale(const GraphState& g) {
  const double base = g.font == SmallFont ? 0.5 : 1.0;  // the small face is half size
  if (g.charSize == UserCharSize)
    return {base * g.userMulX / g.userDivX, base * g.userMulY / g.userDivY};
  const int* k = kSizeScale[std::clamp(g.charSize, 1, 10) - 1];
  return {base * k[0] / k[1], base * k[0] / k[1]};
}

const fonts::StrokeGlyph* GlyphOrBlank(const fonts::StrokeFont& f, uint8_t code) {
  const fonts::StrokeGlyph* gl = fonts::FindGlyph(f, code);
  return gl ? gl : fonts::FindGlyph(f, ' ');
}

int Advance(const fonts::StrokeGlyph* gl, double sx) {
  return gl ? static_cast<int>(std::lround((gl->right - gl->left) * sx)) : 0;
}

// Places laid-out pixels (u along the text, v across it) on the screen.
struct Placer {
  int x, y;  // absolute reference point
  bool vertical;
  int u0, v0;
  int ScreenX(int u, int v) const { return vertical ? x + v0 + v : x + u0 + u; }
  int ScreenY(int u, int v) const { return vertical ? y - (u0 + u) : y + v0 + v; }
};

Placer MakePlacer(const GraphState& g, int x, int y, int w, int h, bool stroked) {
  Placer p{x, y, g.direction == VertDir, 0, 0};
  if (g.hJustify == HCenterText) p.u0 = -w / 2;
  if (g.hJustify == RightText) p.u0 = -w;
  if (g.vJustify == VCenterText) p.v0 = -h / 2;
  if (g.vJustify == BottomText) p.v0 = stroked ? -h : -(h - 1);
  return p;
}

void DrawBitmapText(const GraphState& g, const Placer& pl, std::string_view text) {
  platform::Screen& s = platform::TheScreen();
  const detail::Clip c = detail::CurrentClip();
  const int n = BitmapSize(g);
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t* rows = fonts::kBitmap8x8[static_cast<uint8_t>(text[i])];
    const int cellU = static_cast<int>(i) * 8 * n;
    for (int row = 0; row < 8; ++row) {
      if (!rows[row]) continue;
      for (int col = 0; col < 8; ++col) {
        if (!(rows[row] & (0x80 >> col))) continue;
        const int u = cellU + col * n, v = row * n;
        // The block's corners in screen space, whatever the direction.
        const int ax = pl.ScreenX(u, v), ay = pl.ScreenY(u, v);
        const int bx = pl.ScreenX(u + n - 1, v + n - 1), by = pl.ScreenY(u + n - 1, v + n - 1);
        for (int py = std::min(ay, by); py <= std::max(ay, by); ++py)
          for (int px = std::min(ax, bx); px <= std::max(ax, bx); ++px)
            detail::Plot(s, c, px, py, g.colour);
      }
    }
  }
}

void DrawStrokeText(const GraphState& g, const fonts::StrokeFont& f, const Placer& pl,
                    std::string_view text) {
  platform::Screen& s = platform::TheScreen();
  const detail::Clip c = detail::CurrentClip();
  const Scale sc = StrokeScale(g);
  int pen = 0;
  for (char ch : text) {
    const uint8_t code = static_cast<uint8_t>(ch);
    const fonts::StrokeGlyph* gl = fonts::FindGlyph(f, code);
    if (gl) {
      bool down = false;
      int lastX = 0, lastY = 0;
      for (int k = 0; k < gl->count; ++k) {
        const int8_t hx = f.points[2 * (gl->first + k)], hy = f.points[2 * (gl->first + k) + 1];
        if (hx == fonts::kPenUp) {
          down = false;
          continue;
        }
        const int u = pen + static_cast<int>(std::floor((hx - gl->left) * sc.x));
        const int v = static_cast<int>(std::lround((hy - fonts::kBodyTop) * sc.y));
        const int px = detail::Clamp16(pl.ScreenX(u, v)), py = detail::Clamp16(pl.ScreenY(u, v));
        if (down) detail::DrawLine(s, c, lastX, lastY, px, py, g.colour, 0xFFFF, false, CopyPut);
        lastX = px;
        lastY = py;
        down = true;
      }
    }
    pen += Advance(GlyphOrBlank(f, code), sc.x);
  }
}

void DrawText(int x, int y, std::string_view text) {
  const GraphState& g = State();
  const fonts::StrokeFont* f = StrokeFontOf(g.font);
  const Placer pl = MakePlacer(g, g.view.x1 + detail::Clamp16(x), g.view.y1 + detail::Clamp16(y),
                               TextWidth(text), TextHeight(text), f != nullptr);
  if (f) DrawStrokeText(g, *f, pl, text);
  else DrawBitmapText(g, pl, text);
}

}  // namespace

void SetTextStyle(Font font, TextDir direction, int charSize) {
  GraphState& g = State();
  g.font = font > GothicFont ? DefaultFont : font;
  g.direction = direction == VertDir ? VertDir : HorizDir;
  g.charSize = std::clamp(charSize, 0, 10);
}

void SetTextJustify(HJustify h, VJustify v) {
  GraphState& g = State();
  g.hJustify = h > RightText ? LeftText : h;
  g.vJustify = v > TopText ? TopText : v;
}

void SetUserCharSize(int mulX, int divX, int mulY, int divY) {
  GraphState& g = State();
  // A zero or negative factor would flip or collapse the text; such a call is ignored.
  // Factors are kept to 1..1000 so that a glyph stays within 16-bit coordinates.
  if (mulX <= 0 || divX <= 0 || mulY <= 0 || divY <= 0) return;
  mulX = std::min(mulX, 1000); divX = std::min(divX, 1000);
  mulY = std::min(mulY, 1000); divY = std::min(divY, 1000);
  g.userMulX = mulX;
  g.userDivX = divX;
  g.userMulY = mulY;
  g.userDivY = divY;
}

void OutText(std::string_view text) {
  GraphState& g = State();
  DrawText(g.cpX, g.cpY, text);
  if (g.hJustify == LeftText && g.direction == HorizDir)
    g.cpX = detail::Clamp16(static_cast<long long>(g.cpX) + TextWidth(text));
}

void OutTextXY(int x, int y, std::string_view text) { DrawText(x, y, text); }

int TextWidth(std::string_view text) {
  const GraphState& g = State();
  const fonts::StrokeFont* f = StrokeFontOf(g.font);
  if (!f) return static_cast<int>(std::min<long long>(
                 static_cast<long long>(text.size()) * 8 * BitmapSize(g), 1 << 30));
  const double sx = StrokeScale(g).x;
  long long w = 0;
  for (char ch : text) w += Advance(GlyphOrBlank(*f, static_cast<uint8_t>(ch)), sx);
  return static_cast<int>(std::min<long long>(w, 1 << 30));
}

int TextHeight(std::string_view) {
  const GraphState& g = State();
  if (!StrokeFontOf(g.font)) return 8 * BitmapSize(g);
  return static_cast<int>(std::lround(fonts::kBodyHeight * StrokeScale(g).y));
}

}  // namespace gfx

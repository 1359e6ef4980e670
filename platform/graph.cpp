// The graphics layer's state, viewport, pixels, lines, rectangles and bars.
// Shapes with curves and flood fill are in graph_shapes.cpp, saved images in
// graph_image.cpp, text in graph_text.cpp.
#include "platform/graph.h"

#include <cstdlib>
#include <cstring>

#include "platform/graph_internal.h"
#include "platform/screen.h"

namespace gfx {

namespace {

// Keeps one shared drawing state and turns requests in viewport coordinates into writes on the
// current screen's byte-per-pixel array. Drawing calls such as Line and Bar clamp their arguments
// to 16 bits, add the viewport origin and take a rectangle from CurrentClip; the writers in detail
// then work in absolute coordinates and cut to that rectangle. Outlines pass through Line to
// DrawLine, filled areas through FillSpan, which reads pattern and colours straight from the
// state. The viewport and default colours come from the screen mode, so InitGraph belongs after a
// mode change and before drawing.
GraphState g_state;

// The 8x8 patterns of the standard fill styles, row 0 at the top, bit 7 = leftmost.
constexpr uint8_t kFillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EmptyFill: background colour
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidFill
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LineFill: horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtSlashFill: thin /
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SlashFill: thick /
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BkSlashFill: thick backslash
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LtBkSlashFill: thin backslash
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HatchFill
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHatchFill
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // InterleaveFill
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WideDotFill
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CloseDotFill
};
static_assert(sizeof(kFillPatterns) == 12 * 8);

// Line patterns of the predefined styles; bit 15 is the first pixel of a line.
constexpr uint16_t kLinePatterns[4] = {
    0xFFFF,  // SolidLn
    0xCCCC,  // DottedLn: two on, two off
    0xFF18,  // CenterLn: long dash, gap, short dash, gap
    0xF8F8,  // DashedLn: five on, three off
};
// The predefined styles are numbered 0 to 3, so UserBitLn is both their count and the first value
// without a table entry; SetLineStyle relies on this when it indexes the table.
static_assert(sizeof(kLinePatterns) / sizeof(kLinePatterns[0]) == UserBitLn);

// Works as a mask because each MaxColour() value is one less than a power of two: with 15, colour
// 17 becomes 1 and -1 becomes 15.
uint8_t Masked(int colour) { return static_cast<uint8_t>(colour & MaxColour()); }

}  // namespace

// Hands out the live object, not a copy, so a change made through the reference affects the next
// drawing call.
GraphState& State() { return g_state; }

void InitGraph() {
  const platform::Screen& s = platform::TheScreen();
  // Starting from a fresh value also drops the user fill pattern, position and text settings; the
  // lines after it replace the defaults that only suit a 640x480, 16-colour screen.
  g_state = GraphState{};
  g_state.view = {0, 0, s.width - 1, s.height - 1, true};
  g_state.colour = static_cast<uint8_t>(MaxColour());
  g_state.fillColour = static_cast<uint8_t>(MaxColour());
}

int MaxX() { return platform::TheScreen().width - 1; }
int MaxY() { return platform::TheScreen().height - 1; }

int MaxColour() {
  switch (platform::TheScreen().mode) {
    case platform::VideoMode::Cga640x200x2: return 1;
    case platform::VideoMode::Cga320x200x4: return 3;
    case platform::VideoMode::Mcga320x200x256: return 255;
    default: return 15;
  }
}

void SetColour(int colour) { g_state.colour = Masked(colour); }
int GetColour() { return g_state.colour; }
void SetBkColour(int colour) { g_state.bkColour = Masked(colour); }

void SetLineStyle(LineStyle style, uint16_t pattern, LineThickness thickness) {
  // An out-of-range style would index past kLinePatterns, so it falls back to solid. UserBitLn
  // passes and takes the caller's pattern, which is ignored for the other styles.
  if (style > UserBitLn) style = SolidLn;
  g_state.lineStyle = style;
  g_state.linePattern = style == UserBitLn ? pattern : kLinePatterns[style];
  g_state.thickness = thickness == ThickWidth ? ThickWidth : NormWidth;
}

void SetWriteMode(PutMode mode) { g_state.writeMode = mode == XorPut ? XorPut : CopyPut; }

void SetFillStyle(FillStyle style, int colour) {
  g_state.fillColour = Masked(colour);
  // UserFill has no row in kFillPatterns, so it has to be handled before the table lookup. It
  // brings back the pattern last stored by SetFillPattern, or solid if there was none since
  // InitGraph.
  if (style == UserFill) {
    g_state.fillStyle = UserFill;
    std::memcpy(g_state.fillPattern, g_state.userFillPattern, 8);
    return;
  }
  if (style > CloseDotFill) style = SolidFill;
  g_state.fillStyle = style;
  std::memcpy(g_state.fillPattern, kFillPatterns[style], 8);
}

void SetFillPattern(const uint8_t pattern[8], int colour) {
  // The pattern must be stored first, because SetFillStyle copies it from here into the active
  // pattern. All eight bytes are read.
  std::memcpy(g_state.userFillPattern, pattern, 8);
  SetFillStyle(UserFill, colour);
}

void SetViewport(int x1, int y1, int x2, int y2, bool clip) {
  const platform::Screen& s = platform::TheScreen();
  // A viewport that is inverted or leaves the screen is refused; the old one stays.
  if (x1 < 0 || y1 < 0 || x2 >= s.width || y2 >= s.height || x1 > x2 || y1 > y2) return;
  g_state.view = {x1, y1, x2, y2, clip};
  // The position is relative to the viewport, so it restarts at the new origin; a refused viewport
  // leaves it alone.
  g_state.cpX = g_state.cpY = 0;
}

void ClearDevice() {
  platform::Screen& s = platform::TheScreen();
  std::fill(s.pixels.begin(), s.pixels.end(), uint8_t{0});
  g_state.cpX = g_state.cpY = 0;
}

void ClearViewport() {
  platform::Screen& s = platform::TheScreen();
  // Uses the viewport itself and not CurrentClip, which would give the whole screen when clipping
  // is off.
  const detail::Clip c{std::max(g_state.view.x1, 0), std::max(g_state.view.y1, 0),
                       std::min(g_state.view.x2, s.width - 1),
                       std::min(g_state.view.y2, s.height - 1)};
  for (int y = c.y1; y <= c.y2; ++y)
    std::memset(&s.pixels[static_cast<size_t>(y) * s.width + c.x1], g_state.bkColour,
                static_cast<size_t>(c.x2 - c.x1 + 1));
  g_state.cpX = g_state.cpY = 0;
}

void MoveTo(int x, int y) {
  g_state.cpX = detail::Clamp16(x);
  g_state.cpY = detail::Clamp16(y);
}
void MoveRel(int dx, int dy) {
  // Adding in long long keeps a huge offset from overflowing int: position 100 plus 2147483647
  // ends at 32767. LineRel does the same.
  MoveTo(detail::Clamp16(g_state.cpX + static_cast<long long>(dx)),
         detail::Clamp16(g_state.cpY + static_cast<long long>(dy)));
}
int GetX() { return g_state.cpX; }
int GetY() { return g_state.cpY; }

void PutPixel(int x, int y, int colour) {
  const detail::Clip c = detail::CurrentClip();
  detail::Plot(platform::TheScreen(), c, g_state.view.x1 + detail::Clamp16(x),
               g_state.view.y1 + detail::Clamp16(y), Masked(colour));
}

int GetPixel(int x, int y) {
  // The viewport only shifts the position here; the clip rectangle is not consulted, so pixels
  // outside the viewport can be read.
  return platform::LoadPixel(platform::TheScreen(), g_state.view.x1 + detail::Clamp16(x),
                             g_state.view.y1 + detail::Clamp16(y));
}

namespace detail {

Clip CurrentClip() {
  const platform::Screen& s = platform::TheScreen();
  Clip c{0, 0, s.width - 1, s.height - 1};
  // With clipping off the viewport still moves the origin in the callers but no longer limits what
  // they draw.
  if (g_state.view.clip) {
    c.x1 = std::max(c.x1, g_state.view.x1);
    c.y1 = std::max(c.y1, g_state.view.y1);
    c.x2 = std::min(c.x2, g_state.view.x2);
    c.y2 = std::min(c.y2, g_state.view.y2);
  }
  return c;
}

void FillSpan(platform::Screen& s, const Clip& c, int x1, int x2, int y) {
  if (y < c.y1 || y > c.y2) return;
  x1 = std::max(x1, c.x1);
  x2 = std::min(x2, c.x2);
  if (x1 > x2) return;
  uint8_t* row = &s.pixels[static_cast<size_t>(y) * s.width];
  const uint8_t bits = g_state.fillPattern[y & 7];
  // A row of one colour needs no bit tests. This covers LineFill too, whose rows are each all set
  // or all clear.
  if (bits == 0xFF || bits == 0x00) {
    std::memset(row + x1, bits ? g_state.fillColour : g_state.bkColour,
                static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  // The bit is picked by absolute x, so neighbouring spans join without a seam. With bits 0x88, x
  // = 12 tests 0x08 and gets the fill colour, while x = 13 tests 0x04 and gets the background.
  for (int x = x1; x <= x2; ++x)
    row[x] = (bits & (0x80 >> (x & 7))) ? g_state.fillColour : g_state.bkColour;
}

void DrawLine(platform::Screen& s, const Clip& c, int x1, int y1, int x2, int y2,
              uint8_t colour, uint16_t pattern, bool thick, PutMode mode) {
  if (std::max(x1, x2) < c.x1 || std::min(x1, x2) > c.x2 || std::max(y1, y2) < c.y1 ||
      std::min(y1, y2) > c.y2)
    return;  // wholly outside the clip rectangle
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;

  // Solid thin horizontal lines in copy mode are the common case: one memset.
  if (dy == 0 && pattern == 0xFFFF && !thick && mode == CopyPut) {
    if (y1 < c.y1 || y1 > c.y2) return;
    const int a = std::max(std::min(x1, x2), c.x1), b = std::min(std::max(x1, x2), c.x2);
    if (a <= b)
      std::memset(&s.pixels[static_cast<size_t>(y1) * s.width + a], colour,
                  static_cast<size_t>(b - a + 1));
    return;
  }

  const bool xMajor = dx >= dy;
  const int steps = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  // Integer error term of the line walk, which steps along the longer axis each time and along the
  // shorter one when e >= 0. From (0,0) to (4,2) e starts at 0 and alternates with -4, giving
  // (0,0), (1,1), (2,1), (3,2), (4,2).
  int e = 2 * minor - steps;
  int x = x1, y = y1;
  // The inclusive bound draws both end points, and gives a zero-length line one position.
  for (int i = 0; i <= steps; ++i) {
    // The pattern repeats every 16 steps and counts clipped positions too, so clipping does not
    // shift the dashes. Clear bits leave the screen untouched.
    if (pattern & (0x8000 >> (i & 15))) {
      PlotMode(s, c, x, y, colour, mode);
      if (thick) {
        // The extra pixels lie across the major axis, which advances every step, so no pixel is
        // written twice and xor mode does not cancel itself.
        if (xMajor) {
          PlotMode(s, c, x, y - 1, colour, mode);
          PlotMode(s, c, x, y + 1, colour, mode);
        } else {
          PlotMode(s, c, x - 1, y, colour, mode);
          PlotMode(s, c, x + 1, y, colour, mode);
        }
      }
    }
    // An error of 0 takes the diagonal step.
    if (e < 0) {
      e += 2 * minor;
    } else {
      e += 2 * (minor - steps);
      if (xMajor) y += sy; else x += sx;
    }
    if (xMajor) x += sx; else y += sy;
  }
}

}  // namespace detail

void Line(int x1, int y1, int x2, int y2) {
  const GraphState& g = g_state;
  detail::DrawLine(platform::TheScreen(), detail::CurrentClip(),
                   g.view.x1 + detail::Clamp16(x1), g.view.y1 + detail::Clamp16(y1),
                   g.view.x1 + detail::Clamp16(x2), g.view.y1 + detail::Clamp16(y2), g.colour,
                   g.linePattern, g.thickness == ThickWidth, g.writeMode);
}

void LineTo(int x, int y) {
  // Clamping before the call keeps the stored position equal to the end point actually drawn.
  x = detail::Clamp16(x);
  y = detail::Clamp16(y);
  Line(g_state.cpX, g_state.cpY, x, y);
  g_state.cpX = x;
  g_state.cpY = y;
}

void LineRel(int dx, int dy) {
  LineTo(detail::Clamp16(g_state.cpX + static_cast<long long>(dx)),
         detail::Clamp16(g_state.cpY + static_cast<long long>(dy)));
}

void Rectangle(int x1, int y1, int x2, int y2) {
  x1 = detail::Clamp16(x1); y1 = detail::Clamp16(y1);
  x2 = detail::Clamp16(x2); y2 = detail::Clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A flat rectangle is a single line; drawing both of its coinciding sides would erase it in xor
  // mode.
  if (x1 == x2 || y1 == y2) {
    Line(x1, y1, x2, y2);
    return;
  }
  // The sides stop short of the corners, so that xor mode leaves the corners drawn.
  Line(x1, y1, x2, y1);
  Line(x1, y2, x2, y2);
  // With adjacent rows, say 5 and 6, there is nothing between the corners, and the side calls
  // would run from 6 back to 5 over the corner pixels.
  if (y2 - y1 >= 2) {
    Line(x1, y1 + 1, x1, y2 - 1);
    Line(x2, y1 + 1, x2, y2 - 1);
  }
}

void Bar(int x1, int y1, int x2, int y2) {
  x1 = g_state.view.x1 + detail::Clamp16(x1); y1 = g_state.view.y1 + detail::Clamp16(y1);
  x2 = g_state.view.x1 + detail::Clamp16(x2); y2 = g_state.view.y1 + detail::Clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const detail::Clip c = detail::CurrentClip();
  platform::Screen& s = platform::TheScreen();
  // Limiting the rows here keeps a very tall bar from looping over invisible ones; FillSpan cuts
  // the columns.
  for (int y = std::max(y1, c.y1); y <= std::min(y2, c.y2); ++y)
    detail::FillSpan(s, c, x1, x2, y);
}

void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  x1 = detail::Clamp16(x1); y1 = detail::Clamp16(y1);
  x2 = detail::Clamp16(x2); y2 = detail::Clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The fill goes first so that the outline lands on top of it.
  Bar(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
  // A negative depth counts as none. For corners (10,20) and (30,60) with depth 5, the side runs
  // (30,20), (35,15), (35,55), (30,60), and the top adds (10,20), (15,15), (35,15).
  const int d = std::clamp(depth, 0, 32767);
  if (d == 0) return;
  // The right side and, with `top`, the top face, receding up and to the right.
  Line(x2, y1, x2 + d, y1 - d);
  Line(x2 + d, y1 - d, x2 + d, y2 - d);
  Line(x2 + d, y2 - d, x2, y2);
  if (top) {
    Line(x1, y1, x1 + d, y1 - d);
    Line(x1 + d, y1 - d, x2 + d, y1 - d);
  }
}

}  // namespace gfx

// Helpers shared by the graph_*.cpp files: the clip rectangle and the pixel writers.
// Everything here works in absolute screen coordinates; the public operations add the
// viewport origin first.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/graph.h"
#include "platform/screen.h"

namespace gfx::detail {

// The rectangle pixels may be written to: the viewport when clipping is on, the screen
// otherwise, always cut to the screen. Empty when x1 > x2 or y1 > y2.
struct Clip {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
Clip CurrentClip();

// Coordinates of the programs are 16-bit; clamping keeps every loop short on wild input.
inline int Clamp16(long long v) {
  return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}

inline uint8_t ColourMask() { return static_cast<uint8_t>(MaxColour()); }

inline void Plot(platform::Screen& s, const Clip& c, int x, int y, uint8_t colour) {
  if (c.Contains(x, y)) s.pixels[static_cast<size_t>(y) * s.width + x] = colour;
}

// One pixel with the write mode of lines (copy or xor).
inline void PlotMode(platform::Screen& s, const Clip& c, int x, int y, uint8_t colour,
                     PutMode mode) {
  if (!c.Contains(x, y)) return;
  uint8_t& p = s.pixels[static_cast<size_t>(y) * s.width + x];
  p = mode == XorPut ? static_cast<uint8_t>(p ^ colour) : colour;
}

// The fill pattern's colour at an absolute pixel: patterns are aligned to the screen.
inline uint8_t FillColourAt(const GraphState& g, int x, int y) {
  return (g.fillPattern[y & 7] & (0x80 >> (x & 7))) ? g.fillColour : g.bkColour;
}

// A horizontal run x1..x2 (absolute, x1 <= x2) in the fill style, clipped.
void FillSpan(platform::Screen& s, const Clip& c, int x1, int x2, int y);

// A line in absolute coordinates with an explicit style: pattern bit 15 is the first
// pixel, set bits draw; `thick` widens it to three pixels across its direction.
void DrawLine(platform::Screen& s, const Clip& c, int x1, int y1, int x2, int y2,
              uint8_t colour, uint16_t pattern, bool thick, PutMode mode);

}  // namespace gfx::detail

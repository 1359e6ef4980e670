// Saved images in the planar layout of graph.h: a size header, then per row the bit
// planes 3, 2, 1, 0, most significant bit leftmost, then two unused bytes.
#include <cstring>
#include <vector>

#include "platform/graph_internal.h"

namespace gfx {

namespace {

struct Extent {
  int x1, y1, w, h;
};

Extent Normalise(int x1, int y1, int x2, int y2) {
  x1 = detail::Clamp16(x1); y1 = detail::Clamp16(y1);
  x2 = detail::Clamp16(x2); y2 = detail::Clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

constexpr size_t kHeaderBytes = 4;
constexpr size_t kTrailerBytes = 2;

size_t PlaneBytes(int w) { return (static_cast<size_t>(w) + 7) / 8; }

}  // namespace

size_t ImageSize(int x1, int y1, int x2, int y2) {
  const Extent e = Normalise(x1, y1, x2, y2);
  return kHeaderBytes + static_cast<size_t>(e.h) * 4 * PlaneBytes(e.w) + kTrailerBytes;
}

void GetImage(int x1, int y1, int x2, int y2, uint8_t* out, size_t capacity) {
  const Extent e = Normalise(x1, y1, x2, y2);
  const size_t total = ImageSize(x1, y1, x2, y2);
  const size_t n = std::min(total, capacity);
  if (!out || n == 0) return;
  std::vector<uint8_t> img(total, 0);
  img[0] = static_cast<uint8_t>((e.w - 1) & 0xFF);
  img[1] = static_cast<uint8_t>((e.w - 1) >> 8);
  img[2] = static_cast<uint8_t>((e.h - 1) & 0xFF);
  img[3] = static_cast<uint8_t>((e.h - 1) >> 8);
  const platform::Screen& s = platform::TheScreen();
  const Viewport& v = State().view;
  const size_t bpr = PlaneBytes(e.w);
  for (int r = 0; r < e.h; ++r) {
    uint8_t* row = &img[kHeaderBytes + static_cast<size_t>(r) * 4 * bpr];
    const int sy = v.y1 + e.y1 + r;
    for (int c = 0; c < e.w; ++c) {
      const uint8_t colour = platform::LoadPixel(s, v.x1 + e.x1 + c, sy);
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (c & 7));
      for (int plane = 0; plane < 4; ++plane)
        if (colour & (1 << plane)) row[(3 - plane) * bpr + (c >> 3)] |= bit;
    }
  }
  std::memcpy(out, img.data(), n);
}

void PutImage(int x, int y, const uint8_t* image, size_t size, PutMode mode) {
  if (!image || size < kHeaderBytes) return;
  const int w = (image[0] | image[1] << 8) + 1;
  const int h = (image[2] | image[3] << 8) + 1;
  const size_t bpr = PlaneBytes(w);
  // Only the rows that are really there are drawn.
  const int rows = static_cast<int>(std::min<size_t>(h, (size - kHeaderBytes) / (4 * bpr)));
  platform::Screen& s = platform::TheScreen();
  const detail::Clip c = detail::CurrentClip();
  const Viewport& v = State().view;
  const int ox = v.x1 + detail::Clamp16(x), oy = v.y1 + detail::Clamp16(y);
  for (int r = 0; r < rows; ++r) {
    const int sy = oy + r;
    if (sy < c.y1 || sy > c.y2) continue;
    const uint8_t* row = image + kHeaderBytes + static_cast<size_t>(r) * 4 * bpr;
    const int from = std::max(0, c.x1 - ox), to = std::min(w - 1, c.x2 - ox);
    for (int col = from; col <= to; ++col) {
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (col & 7));
      uint8_t colour = 0;
      for (int plane = 0; plane < 4; ++plane)
        if (row[(3 - plane) * bpr + (col >> 3)] & bit) colour |= static_cast<uint8_t>(1 << plane);
      uint8_t& p = s.pixels[static_cast<size_t>(sy) * s.width + ox + col];
      switch (mode) {
        case XorPut: p ^= colour; break;
        case OrPut: p |= colour; break;
        case AndPut: p &= colour; break;
        case NotPut: p = static_cast<uint8_t>(~colour & 15); break;
        default: p = colour; break;
      }
    }
  }
}

}  // namespace gfx

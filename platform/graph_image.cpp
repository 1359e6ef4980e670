// Saved images in the planar layout of graph.h: a size header, then per row the bit
// planes 3, 2, 1, 0, most significant bit leftmost, then two unused bytes.
#include <cstring>

#include "platform/graph_internal.h"

namespace gfx {

namespace {

// Converts rectangles between the screen's one byte per pixel and the four-plane image layout.
// ImageSize gives the buffer size, GetImage writes header and planes, and PutImage reads the
// dimensions back from that header. Both directions compute row and plane offsets in the same way,
// so a change to one must be matched in the other. Capturing is limited by the screen and the
// buffer, drawing by the clip rectangle and the bytes supplied.
struct Extent {
  int x1, y1, w, h;
};

// Corners are inclusive, so equal corners give 1x1. Clamping first keeps each side within 65536,
// so side - 1 fits the header's 16 bits.
Extent Normalise(int x1, int y1, int x2, int y2) {
  x1 = detail::Clamp16(x1); y1 = detail::Clamp16(y1);
  x2 = detail::Clamp16(x2); y2 = detail::Clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

constexpr size_t kHeaderBytes = 4;
constexpr size_t kTrailerBytes = 2;

// Rounds up to whole bytes: 8 pixels take 1 byte, 9 take 2.
size_t PlaneBytes(int w) { return (static_cast<size_t>(w) + 7) / 8; }

}  // namespace

size_t ImageSize(int x1, int y1, int x2, int y2) {
  const Extent e = Normalise(x1, y1, x2, y2);
  return kHeaderBytes + static_cast<size_t>(e.h) * 4 * PlaneBytes(e.w) + kTrailerBytes;
}

void GetImage(int x1, int y1, int x2, int y2, uint8_t* out, size_t capacity) {
  const Extent e = Normalise(x1, y1, x2, y2);
  const size_t n = std::min(ImageSize(x1, y1, x2, y2), capacity);
  if (!out || n == 0) return;
  // Written straight into `out`: only the part that fits is produced, and pixels off the
  // screen are the zeros already there.
  std::memset(out, 0, n);
  const uint8_t header[4] = {static_cast<uint8_t>((e.w - 1) & 0xFF),
                             static_cast<uint8_t>((e.w - 1) >> 8),
                             static_cast<uint8_t>((e.h - 1) & 0xFF),
                             static_cast<uint8_t>((e.h - 1) >> 8)};
  // The buffer may be shorter than the header itself.
  std::memcpy(out, header, std::min(n, kHeaderBytes));
  const platform::Screen& s = platform::TheScreen();
  const Viewport& v = State().view;
  const size_t bpr = PlaneBytes(e.w);
  const int left = v.x1 + e.x1, top = v.y1 + e.y1;
  // Columns off the screen are skipped: with left = -3 the loop starts at column 3.
  const int from = std::max(0, -left), to = std::min(e.w - 1, s.width - 1 - left);
  for (int r = 0; r < e.h; ++r) {
    const size_t rowAt = kHeaderBytes + static_cast<size_t>(r) * 4 * bpr;
    // Offsets only grow with r, so no later row can fit either.
    if (rowAt >= n) break;
    const int sy = top + r;
    if (sy < 0 || sy >= s.height) continue;
    for (int c = from; c <= to; ++c) {
      const uint8_t colour = s.pixels[static_cast<size_t>(sy) * s.width + left + c];
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (c & 7));
      for (int plane = 0; plane < 4; ++plane) {
        // Plane 3 is stored first. Colour 5 at column 10 with 2 bytes per plane sets bit 0x20 in
        // the row's bytes 3 (plane 2) and 7 (plane 0).
        const size_t at = rowAt + (3 - plane) * bpr + (c >> 3);
        if ((colour & (1 << plane)) && at < n) out[at] |= bit;
      }
    }
  }
}

void PutImage(int x, int y, const uint8_t* image, size_t size, PutMode mode) {
  if (!image || size < kHeaderBytes) return;
  const int w = (image[0] | image[1] << 8) + 1;
  const int h = (image[2] | image[3] << 8) + 1;
  // The width is at least 1, so the division below never has a zero divisor. A 33-pixel row takes
  // 20 bytes, so a size of 50 yields two whole rows and the remainder is ignored.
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
    // Converts the clip rectangle's sides to image columns; the range is empty when the image lies
    // wholly beside it.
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
        // The mask keeps the inverse within four planes: 5 becomes 10.
        case NotPut: p = static_cast<uint8_t>(~colour & 15); break;
        // Plain copy also writes colour 0, so no image colour is transparent.
        default: p = colour; break;
      }
    }
  }
}

}  // namespace gfx

#include "tvtutor/toolkit/fast.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "platform/screen.h"

namespace tvt {

void FastPutPixel(int16_t x, int16_t y, uint8_t colour) {
  platform::StorePixel(platform::TheScreen(), x, y, colour);
}

void FastLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  platform::Screen& s = platform::TheScreen();
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int dx = x2 - x1;
  int dy = y2 - y1;
  int sy = 1;
  if (dy < 0) {
    sy = -1;
    dy = -dy;
  }
  int x = x1, y = y1;
  if (dx == 0) {  // vertical: both ends
    for (int i = 0; i <= dy; ++i, y += sy) platform::StorePixel(s, x, y, colour);
    return;
  }
  if (dy == 0) {  // horizontal: the right end is not set
    if (y < 0 || y >= s.height) return;
    int a = std::max(x, 0), b = std::min(x2 - 1, s.width - 1);
    if (a <= b) std::memset(&s.pixels[static_cast<size_t>(y) * s.width + a], colour, b - a + 1);
    return;
  }
  if (dx > dy) {
    int e = 2 * dy - dx;
    for (int i = 0; i <= dx; ++i) {
      platform::StorePixel(s, x, y, colour);
      ++x;
      if (e < 0) {
        e += 2 * dy;
      } else {
        e += 2 * (dy - dx);
        y += sy;
      }
    }
  } else {
    int e = 2 * dx - dy;
    for (int i = 0; i <= dy; ++i) {
      platform::StorePixel(s, x, y, colour);
      y += sy;
      if (e < 0) {
        e += 2 * dx;
      } else {
        e += 2 * (dx - dy);
        ++x;
      }
    }
  }
}

void SetVideoMode(uint8_t mode) {
  if (mode == 3) platform::LeaveGraphics();
}

}  // namespace tvt

#include "tvtutor/toolkit/savers.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "platform/screen.h"
#include "tvtutor/toolkit/globals.h"

namespace tvt {

namespace {
SaverState g_savers;

// Copies a rectangle between the screen and a buffer; rows or columns off the screen are
// skipped (the buffer keeps zeros for them).
void CopyRect(std::vector<uint8_t>& buf, int x1, int y1, int w, int h, bool toScreen) {
  platform::Screen& s = platform::TheScreen();
  for (int r = 0; r < h; ++r) {
    int y = y1 + r;
    if (y < 0 || y >= s.height) continue;
    for (int c = 0; c < w; ++c) {
      int x = x1 + c;
      if (x < 0 || x >= s.width) continue;
      uint8_t& cell = buf[static_cast<size_t>(r) * w + c];
      uint8_t& pix = s.pixels[static_cast<size_t>(y) * s.width + x];
      if (toScreen)
        pix = cell;
      else
        cell = pix;
    }
  }
}
}  // namespace

SaverState& Savers() { return g_savers; }
void ResetSavers() { g_savers = SaverState{}; }

void SaveArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // A second save while the slot is in use drops the older block.
  x1 = static_cast<int16_t>(x1 - (x1 & 7));
  x2 = static_cast<int16_t>(x2 - (x2 & 7));
  int n = x2 / 8 - x1 / 8;
  int rows = y2 - y1;
  g_savers.areaUsed = true;
  g_savers.areaX1 = x1;
  g_savers.areaY1 = y1;
  g_savers.areaWidth = std::max(0, n * 8);
  g_savers.areaHeight = std::max(0, rows);
  g_savers.areaPixels.assign(static_cast<size_t>(g_savers.areaWidth) * g_savers.areaHeight, 0);
  CopyRect(g_savers.areaPixels, x1, y1, g_savers.areaWidth, g_savers.areaHeight, false);
}

void RestoreArea() {
  if (!g_savers.areaUsed) return;
  CopyRect(g_savers.areaPixels, g_savers.areaX1, g_savers.areaY1, g_savers.areaWidth,
           g_savers.areaHeight, true);
  g_savers.areaPixels.clear();
  g_savers.areaPixels.shrink_to_fit();
  g_savers.areaUsed = false;
}

void SaveBand(int16_t first, int16_t last) {
  if (g_savers.bandBytesPerPlane != 0) return;  // a nested save keeps the first
  if (first == 0) first = 1;
  int rows = last - first + 1;
  if (rows <= 0) return;
  const platform::Screen& s = platform::TheScreen();
  g_savers.bandRows = rows;
  g_savers.bandBytesPerPlane = static_cast<uint32_t>(rows) * 80;
  g_savers.bandPixels.assign(static_cast<size_t>(rows) * s.width, 0);
  CopyRect(g_savers.bandPixels, 0, first - 1, s.width, rows, false);
}

void RestoreBand(int16_t first) {
  if (g_savers.bandBytesPerPlane == 0) return;
  if (first == 0) first = 1;
  const platform::Screen& s = platform::TheScreen();
  CopyRect(g_savers.bandPixels, 0, first - 1, s.width, g_savers.bandRows, true);
  g_savers.bandPixels.clear();
  g_savers.bandPixels.shrink_to_fit();
  g_savers.bandBytesPerPlane = 0;
  g_savers.bandRows = 0;
}

void BeginScreenDrawing() {
  if (Shell().BlankWhileDrawing) platform::SetDisplay(false);
}

void EndScreenDrawing() {
  if (Shell().BlankWhileDrawing) platform::SetDisplay(true);
}

}  // namespace tvt

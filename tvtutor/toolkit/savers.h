// Saving and restoring screen regions under windows, and blanking while a screen is built.
// Two independent savers with one slot each: areas (left and right edges rounded down to
// multiples of 8 pixels) and bands (whole rows).
#pragma once
#include <cstdint>
#include <vector>

namespace tvt {

struct SaverState {
  // Area slot: the saved pixels of columns x1 .. x1 + width - 1, rows y1 .. y1 + height - 1.
  bool areaUsed = false;
  int16_t areaX1 = 0, areaY1 = 0;
  int areaWidth = 0, areaHeight = 0;
  std::vector<uint8_t> areaPixels;
  // Band slot: rows bandFirst .. bandFirst + bandRows - 1 (0-based), full width.
  uint32_t bandBytesPerPlane = 0;   // 0: empty
  std::vector<uint8_t> bandPixels;
  int bandRows = 0;
};

SaverState& Savers();
void ResetSavers();

void SaveArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void RestoreArea();
void SaveBand(int16_t first, int16_t last);   // rows counted from 1
void RestoreBand(int16_t first);
void BeginScreenDrawing();
void EndScreenDrawing();

}  // namespace tvt

// Direct frame-buffer primitives: no viewport, no clipping rectangle, no write mode, no
// line style; they leave the graphics layer's state untouched. Coordinates are absolute
// screen pixels; pixels off the screen are dropped.
#pragma once
#include <cstdint>

namespace tvt {

void FastPutPixel(int16_t x, int16_t y, uint8_t colour);
void FastLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
// Only mode 3 (80x25 colour text) is used: the graphics screen closes.
void SetVideoMode(uint8_t mode);

}  // namespace tvt

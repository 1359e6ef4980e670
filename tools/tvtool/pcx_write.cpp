#include "tools/tvtool/pcx_write.h"

namespace tvtool {

namespace {
void Put16(std::vector<uint8_t>& out, size_t at, int v) {
  out[at] = static_cast<uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

void EncodeRun(std::vector<uint8_t>& out, const std::vector<uint8_t>& row) {
  for (size_t i = 0; i < row.size();) {
    size_t n = 1;
    while (i + n < row.size() && row[i + n] == row[i] && n < 63) ++n;
    if (n > 1 || row[i] >= 0xC0) out.push_back(static_cast<uint8_t>(0xC0 | n));
    out.push_back(row[i]);
    i += n;
  }
}
}  // namespace

std::vector<uint8_t> EncodePcx16(const Image16& image) {
  const int w = image.width, h = image.height;
  const int bytesPerLine = ((w + 7) / 8 + 1) & ~1;  // per plane, even
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;  // manufacturer
  out[1] = 5;   // version: the header palette is used
  out[2] = 1;   // run-length encoding
  out[3] = 1;   // bits a pixel in each plane
  Put16(out, 4, 0);
  Put16(out, 6, 0);
  Put16(out, 8, w - 1);
  Put16(out, 10, h - 1);
  Put16(out, 12, 96);
  Put16(out, 14, 96);
  for (int c = 0; c < 16; ++c) {
    out[16 + 3 * c] = kStandardColours[c].r;
    out[17 + 3 * c] = kStandardColours[c].g;
    out[18 + 3 * c] = kStandardColours[c].b;
  }
  out[65] = 4;  // planes
  Put16(out, 66, bytesPerLine);
  Put16(out, 68, 1);  // colour palette
  std::vector<uint8_t> row(bytesPerLine);
  for (int y = 0; y < h; ++y) {
    for (int p = 0; p < 4; ++p) {
      std::fill(row.begin(), row.end(), 0);
      for (int x = 0; x < w; ++x)
        if ((image.At(x, y) >> p) & 1) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      EncodeRun(out, row);
    }
  }
  return out;
}

}  // namespace tvtool

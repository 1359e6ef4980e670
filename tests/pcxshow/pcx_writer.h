// A small PCX writer for the variants the other writers do not make (four planes of one
// bit, one plane of two bits): rows of palette indices in, file bytes out. Runs never
// cross a row, as the format's writers do it.
#pragma once
#include <cstdint>
#include <vector>

namespace testpcx {

struct Spec {
  int width = 0, height = 0;
  int planes = 4, bits = 1;
  int bytesPerLine = 0;        // 0: the even number of bytes a row of `width` needs
  int yMin = 0;
  uint8_t version = 5;
  uint8_t palette[48] = {};
  uint8_t padByte = 0;         // the value of the bits after the last pixel of a row
};

inline void Put16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void EncodeRun(std::vector<uint8_t>& out, const std::vector<uint8_t>& line) {
  for (size_t i = 0; i < line.size();) {
    size_t n = 1;
    while (i + n < line.size() && line[i + n] == line[i] && n < 63) ++n;
    if (n > 1 || line[i] >= 0xC0) {
      out.push_back(static_cast<uint8_t>(0xC0 | n));
    }
    out.push_back(line[i]);
    i += n;
  }
}

// pixels: height rows of width indices.
inline std::vector<uint8_t> Write(const Spec& s, const std::vector<uint8_t>& pixels) {
  const int perByte = 8 / s.bits;
  int bpl = s.bytesPerLine;
  if (bpl == 0) bpl = ((s.width + perByte - 1) / perByte + 1) & ~1;
  std::vector<uint8_t> out(128, 0);
  out[0] = 10;
  out[1] = s.version;
  out[2] = 1;
  out[3] = static_cast<uint8_t>(s.bits);
  Put16(out, 4, 0);
  Put16(out, 6, s.yMin);
  Put16(out, 8, s.width - 1);
  Put16(out, 10, s.yMin + s.height - 1);
  for (int i = 0; i < 48; ++i) out[16 + i] = s.palette[i];
  out[65] = static_cast<uint8_t>(s.planes);
  Put16(out, 66, bpl);
  for (int y = 0; y < s.height; ++y) {
    std::vector<uint8_t> line(static_cast<size_t>(bpl) * s.planes, s.padByte);
    for (int p = 0; p < s.planes; ++p) {
      uint8_t* plane = &line[static_cast<size_t>(p) * bpl];
      for (int x = 0; x < bpl * perByte; ++x) {
        const int k = x / perByte, shift = 8 - s.bits * (x % perByte + 1);
        const int mask = (1 << s.bits) - 1;
        const int v = x < s.width ? pixels[static_cast<size_t>(y) * s.width + x] >> p : s.padByte >> shift;
        plane[k] = static_cast<uint8_t>((plane[k] & ~(mask << shift)) | (v & mask) << shift);
      }
    }
    EncodeRun(out, line);
  }
  return out;
}

}  // namespace testpcx

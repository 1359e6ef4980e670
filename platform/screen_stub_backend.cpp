// Temporary stand-in for the screen module while it is being written elsewhere; removed
// once the real one is in.
#include <cstddef>

#include "platform/screen.h"

namespace platform {

Screen& TheScreen() {
  static Screen s;
  return s;
}

void LoadDefaultPalette(Screen& s) {
  static constexpr uint8_t kPal[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) s.palette[i] = kPal[i];
  for (int i = 0; i < 64; ++i) {
    auto lvl = [&](int hi, int lo) {
      return static_cast<uint8_t>(((i >> hi) & 1) * 42 + ((i >> lo) & 1) * 21);
    };
    s.dac[i] = {lvl(2, 5), lvl(1, 4), lvl(0, 3)};
  }
  for (int i = 64; i < 256; ++i) s.dac[i] = {uint8_t(i & 63), uint8_t(i & 63), uint8_t(i & 63)};
}

void SetScreenMode(VideoMode mode) {
  Screen& s = TheScreen();
  s.mode = mode;
  switch (mode) {
    case VideoMode::Text: s.width = s.height = 0; break;
    case VideoMode::Vga640x480x16: s.width = 640; s.height = 480; break;
    case VideoMode::Ega640x350x16: s.width = 640; s.height = 350; break;
    case VideoMode::Cga640x200x2: s.width = 640; s.height = 200; break;
    case VideoMode::Cga320x200x4:
    case VideoMode::Mcga320x200x256: s.width = 320; s.height = 200; break;
  }
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
  LoadDefaultPalette(s);
  s.displayOn = true;
}

void RenderRgb(const Screen& s, std::vector<uint32_t>& out) {
  out.assign(static_cast<size_t>(s.width) * s.height, 0xFF000000u);
  if (!s.displayOn) return;
  const bool direct = s.mode == VideoMode::Mcga320x200x256;
  for (size_t i = 0; i < out.size(); ++i) {
    uint8_t p = s.pixels[i];
    const auto& c = s.dac[direct ? p : s.palette[p & 15]];
    auto e = [](uint8_t v) { return static_cast<uint32_t>((v << 2) | (v >> 4)); };
    out[i] = 0xFF000000u | e(c[0]) << 16 | e(c[1]) << 8 | e(c[2]);
  }
}

}  // namespace platform

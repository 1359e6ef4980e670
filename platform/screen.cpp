// The frame buffer, the palette registers and the DAC (see screen.h).
#include "platform/screen.h"

#include <algorithm>

namespace platform {

namespace {

Screen g_screen;

struct ModeSize {
  VideoMode mode;
  int width, height;
};
constexpr ModeSize kModeSizes[] = {
    {VideoMode::Text, 0, 0},
    {VideoMode::Vga640x480x16, 640, 480},
    {VideoMode::Ega640x350x16, 640, 350},
    {VideoMode::Cga640x200x2, 640, 200},
    {VideoMode::Cga320x200x4, 320, 200},
    {VideoMode::Mcga320x200x256, 320, 200},
};

// Palette registers after a mode switch: EGA colour numbers (bits rgbRGB) of colours 0..15.
constexpr uint8_t kEgaPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
// Two-colour mode: black and white; four-colour mode: black, light cyan, light magenta,
// white. Colours beyond the mode's count are never drawn.
constexpr uint8_t kCga2Palette[16] = {0, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kCga4Palette[16] = {0, 59, 61, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// 6-bit level of an EGA colour component from its primary (2/3) and secondary (1/3) bit.
constexpr uint8_t EgaLevel(int primary, int secondary) {
  return static_cast<uint8_t>(42 * primary + 21 * secondary);
}

// The 256-colour DAC after a mode switch: 16 standard colours, 16 greys, then nine runs
// of 24 hues (three intensities, each at three saturations), then 8 black entries.
void LoadRamp(Screen& s) {
  for (int i = 0; i < 16; ++i) {
    const int e = kEgaPalette[i];
    s.dac[i] = {EgaLevel(e >> 2 & 1, e >> 5 & 1), EgaLevel(e >> 1 & 1, e >> 4 & 1),
                EgaLevel(e & 1, e >> 3 & 1)};
  }
  constexpr uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) s.dac[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  // (high, low) component levels of each run.
  constexpr uint8_t kRuns[9][2] = {{63, 0}, {63, 31}, {63, 45}, {28, 0}, {28, 14},
                                   {28, 20}, {16, 0}, {16, 8}, {16, 11}};
  int n = 32;
  for (const auto& run : kRuns) {
    const int hi = run[0], lo = run[1];
    auto level = [&](int k) { return static_cast<uint8_t>(lo + (hi - lo) * k / 4); };
    // Around the hue circle: blue, magenta, red, yellow, green, cyan, back to blue;
    // each of the six legs in four steps.
    for (int leg = 0; leg < 6; ++leg) {
      for (int k = 0; k < 4; ++k) {
        uint8_t r = 0, g = 0, b = 0;
        switch (leg) {
          case 0: r = level(k); g = level(0); b = level(4); break;      // B -> M
          case 1: r = level(4); g = level(0); b = level(4 - k); break;  // M -> R
          case 2: r = level(4); g = level(k); b = level(0); break;      // R -> Y
          case 3: r = level(4 - k); g = level(4); b = level(0); break;  // Y -> G
          case 4: r = level(0); g = level(4); b = level(k); break;      // G -> C
          default: r = level(0); g = level(4 - k); b = level(4); break; // C -> B
        }
        s.dac[n++] = {r, g, b};
      }
    }
  }
  while (n < 256) s.dac[n++] = {0, 0, 0};
}

}  // namespace

Screen& TheScreen() { return g_screen; }

void LoadDefaultPalette(Screen& s) {
  LoadRamp(s);
  const uint8_t* regs = kEgaPalette;
  if (s.mode == VideoMode::Cga640x200x2) regs = kCga2Palette;
  if (s.mode == VideoMode::Cga320x200x4) regs = kCga4Palette;
  if (s.mode == VideoMode::Mcga320x200x256) {
    for (int i = 0; i < 16; ++i) s.palette[i] = static_cast<uint8_t>(i);
    return;
  }
  std::copy(regs, regs + 16, s.palette.begin());
  // The 16-colour modes look colours up through the palette registers in the 64 EGA
  // colours, which take the first 64 DAC entries.
  for (int e = 0; e < 64; ++e)
    s.dac[e] = {EgaLevel(e >> 2 & 1, e >> 5 & 1), EgaLevel(e >> 1 & 1, e >> 4 & 1),
                EgaLevel(e & 1, e >> 3 & 1)};
}

void SetScreenMode(VideoMode mode) {
  Screen& s = g_screen;
  s.mode = mode;
  s.width = s.height = 0;
  for (const ModeSize& m : kModeSizes)
    if (m.mode == mode) {
      s.width = m.width;
      s.height = m.height;
    }
  if (s.width == 0) {
    std::vector<uint8_t>().swap(s.pixels);
  } else {
    s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
  }
  s.displayOn = true;
  LoadDefaultPalette(s);
}

void RenderRgb(const Screen& s, std::vector<uint32_t>& out) {
  out.resize(s.pixels.size());
  if (!s.displayOn) {
    std::fill(out.begin(), out.end(), 0xFF000000u);
    return;
  }
  uint32_t lut[256];
  const bool direct = s.mode == VideoMode::Mcga320x200x256;
  for (int i = 0; i < 256; ++i) {
    const auto& c = s.dac[direct ? i : s.palette[i & 15]];
    auto to8 = [](uint8_t v) { return static_cast<uint32_t>((v & 63) << 2 | (v & 63) >> 4); };
    lut[i] = 0xFF000000u | to8(c[0]) << 16 | to8(c[1]) << 8 | to8(c[2]);
  }
  const uint8_t* p = s.pixels.data();
  uint32_t* o = out.data();
  for (size_t i = 0, n = s.pixels.size(); i < n; ++i) o[i] = lut[p[i]];
}

}  // namespace platform

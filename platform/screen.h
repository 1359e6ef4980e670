// The screen: one frame buffer of palette indices, the palette registers and the DAC.
//
// Everything the programs draw lands in `Screen::pixels` (one byte a pixel, row after
// row). The backend never draws into it: it only presents a finished frame (see
// backend.h). Colour of a pixel p on the glass:
//   16-colour and 4/2-colour modes: dac[palette[p & 15]]
//   256-colour mode:                dac[p]
// DAC entries are 6-bit (0..63) red, green, blue.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class VideoMode : uint8_t {
  Text,             // 80x25 text; no frame buffer in use (BIOS mode 3)
  Vga640x480x16,    // BIOS mode 12h
  Ega640x350x16,    // BIOS mode 10h
  Cga640x200x2,     // BIOS mode 6
  Cga320x200x4,     // BIOS mode 4
  Mcga320x200x256,  // BIOS mode 13h
};

struct Screen {
  VideoMode mode = VideoMode::Text;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;            // width * height palette indices
  std::array<uint8_t, 16> palette{};      // palette registers: DAC index of colour 0..15
  std::array<std::array<uint8_t, 3>, 256> dac{};  // 6-bit RGB
  bool displayOn = true;                  // refresh off shows black; drawing goes on
};

// The one screen of the process.
Screen& TheScreen();

// Switches mode: clears the frame buffer to 0 and loads the mode's default palette and DAC.
// Text mode releases the frame buffer (and closes a window if one is open; see backend.h).
void SetScreenMode(VideoMode mode);

// Default EGA palette registers (0..15 -> 0,1,2,3,4,5,20,7,56..63) and the DAC of the
// 64 EGA colours (bits rgbRGB) followed by the standard 256-colour ramp.
void LoadDefaultPalette(Screen& s);

inline bool OnScreen(const Screen& s, int x, int y) {
  return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// The single choke point for writing a pixel: clipped to the frame buffer, no state.
inline void StorePixel(Screen& s, int x, int y, uint8_t colour) {
  if (OnScreen(s, x, y)) s.pixels[static_cast<size_t>(y) * s.width + x] = colour;
}
inline uint8_t LoadPixel(const Screen& s, int x, int y) {
  return OnScreen(s, x, y) ? s.pixels[static_cast<size_t>(y) * s.width + x] : 0;
}

// Turns the frame into 0xAARRGGBB pixels as the glass shows them (black while the display
// is off). `out` gets width*height entries.
void RenderRgb(const Screen& s, std::vector<uint32_t>& out);

}  // namespace platform

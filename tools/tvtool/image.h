// 16-colour images: the saved-image layout that TV.MNU and InfoPicture use, PNG input and
// output, and the reduction of a true-colour picture to the 16 standard colours.
//
// Saved-image layout: width-1 (u16), height-1 (u16), then each row from the top as four
// plane rows (plane 3, 2, 1, 0) of (width+7)/8 bytes, most significant bit leftmost, bit k
// of a pixel's colour taken from plane k; then 2 unused bytes.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tvtool {

struct Rgb { uint8_t r, g, b; };

// The standard 16 colours: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown
// 7 light grey 8 dark grey 9 light blue 10 light green 11 light cyan 12 light red
// 13 light magenta 14 yellow 15 white.
inline constexpr std::array<Rgb, 16> kStandardColours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
static_assert(kStandardColours.size() == 16);

// One palette index 0..15 a pixel, rows from the top.
struct Image16 {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Image16() = default;
  Image16(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  void Set(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
  }
  bool operator==(const Image16&) const = default;
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

size_t SavedImageSize(int width, int height);
std::vector<uint8_t> EncodeSavedImage(const Image16& image);
// Accepts exactly SavedImageSize bytes for the sizes in the header; `error` says why not.
bool DecodeSavedImage(std::span<const uint8_t> bytes, Image16& image, std::string* error);

// PNG of any kind (palette, grey, RGB, with alpha composited on black); images over
// 4096x4096 are refused.
bool DecodePng(std::span<const uint8_t> bytes, RgbImage& image, std::string* error);
// A palette PNG with the 16 standard colours.
std::vector<uint8_t> EncodePng(const Image16& image);

// Nearest standard colour by squared RGB distance (ties to the lower index); with
// `dither`, Floyd-Steinberg error diffusion in reading order.
Image16 ReduceToStandardColours(const RgbImage& image, bool dither);

}  // namespace tvtool

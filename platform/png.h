// PNG pictures of frames, through libpng: screenshots (TVT_SHOT, the script's `shot`) and
// the golden images of tests. Frames are 0xAARRGGBB pixels as RenderRgb gives them; files
// are written as 8-bit RGB. Encoding and decoding work on memory; the file functions
// only load or store the bytes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;   // 0xFFRRGGBB, row after row
};

bool EncodePng(const uint32_t* rgb, int width, int height, std::vector<uint8_t>& out);
// Any PNG colour type and depth; alpha is dropped. False (and `error` set) if it is not a
// PNG or is damaged.
bool DecodePng(std::span<const uint8_t> bytes, RgbImage& out, std::string* error = nullptr);

bool WritePngFile(const std::string& path, const uint32_t* rgb, int width, int height);
bool ReadPngFile(const std::string& path, RgbImage& out, std::string* error = nullptr);
// The screen as the glass shows it (black while the display is off).
bool WriteScreenPng(const std::string& path, const Screen& s);

// The colours the glass shows for the palette indices of a screen: 16 for the 16-colour
// modes (through the palette registers), 4 and 2 for the CGA modes, 256 for the
// 256-colour mode.
std::vector<uint32_t> ScreenColours(const Screen& s);
// Turns a picture back into palette indices: each pixel gets the first index whose colour
// it has. False if a pixel has none of the colours; `error` then names its position.
bool ToPaletteIndices(const RgbImage& img, std::span<const uint32_t> colours,
                      std::vector<uint8_t>& out, std::string* error = nullptr);

}  // namespace platform

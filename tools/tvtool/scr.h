// TV.SCR, the intro picture: a 256-colour palette of 6-bit DAC values (red, green, blue,
// 0..63 each, entry 0 first; 768 bytes) and the first 62976 pixels of the 320x200 screen,
// one colour index a pixel, row by row (rows 0..195 and 256 pixels of row 196). The rest
// of the screen stays colour 0. The file is 63744 bytes.
//
// From a PNG: a palette PNG whose colours are all 6-bit values keeps its palette and its
// indices exactly (so a dumped TV.SCR builds back to the same bytes); any other picture is
// reduced to 256 colours by median cut, optionally with Floyd-Steinberg error diffusion.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/tvtool/image.h"

namespace tvtool {

inline constexpr int kIntroWidth = 320, kIntroHeight = 200;
inline constexpr size_t kScrPaletteBytes = 768;
inline constexpr size_t kScrPictureBytes = 62976;
inline constexpr size_t kScrFileBytes = kScrPaletteBytes + kScrPictureBytes;

struct IntroPicture {
  std::array<Rgb, 256> palette{};  // 6-bit values
  std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(kIntroWidth) * kIntroHeight);
  bool operator==(const IntroPicture& o) const;
};

std::vector<uint8_t> EncodeScr(const IntroPicture& picture);
// Exactly 63744 bytes with every palette value 0..63.
bool DecodeScr(std::span<const uint8_t> file, IntroPicture& picture, std::string* why);

// The PNG must be 320x200.
bool IntroFromPng(std::span<const uint8_t> png, bool dither, IntroPicture& picture,
                  std::string* why);
std::vector<uint8_t> IntroToPng(const IntroPicture& picture);

int ScrBuild(const std::string& png, const std::string& output, bool dither);
int ScrDump(const std::string& file, const std::string& output);

template <class Args>
int RunScrBuild(const Args& a) {
  return ScrBuild(a.positional[0], a.Value("-o"), a.Has("--dither"));
}
template <class Args>
int RunScrDump(const Args& a) {
  return ScrDump(a.positional[0], a.Value("-o"));
}

}  // namespace tvtool

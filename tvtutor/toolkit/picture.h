// CGV vector pictures: line segments and single points in one colour, and a table of hot
// areas with four balloon lines each.
//
// File (little-endian, no signature): HotAreaOffset (u32), NL (u16), NL segments of
// x1 y1 x2 y2 (s16), NP (u16), NP points of x y (s16); at HotAreaOffset: NA (u8) and NA
// records of 108 bytes: AreaX1, AreaX2, AreaY1, AreaY2 (s16, both x first), then four
// balloon lines of a length byte (0..24) and 24 Mazovia bytes.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tvt {

constexpr size_t kHotAreaBytes = 108;
constexpr int kMaxHotAreas = 200;
constexpr int kMaxSegments = 8000;
constexpr int kMaxPoints = 16000;

struct HotArea {
  int16_t AreaX1 = 0, AreaX2 = 0, AreaY1 = 0, AreaY2 = 0;
  std::array<std::array<uint8_t, 25>, 4> BalloonLines{};  // length byte + 24 characters
  std::string_view Line(int i) const {
    const auto& l = BalloonLines[i];
    return std::string_view(reinterpret_cast<const char*>(l.data() + 1), std::min<size_t>(l[0], 24));
  }
};

struct Segment { int16_t x1, y1, x2, y2; };
struct Point { int16_t x, y; };

// A picture file decoded into memory.
struct PictureData {
  uint32_t HotAreaOffset = 0;
  std::vector<Segment> segments;
  std::vector<Point> points;
  std::vector<HotArea> hotAreas;
  bool segmentsComplete = true;   // false: the file ended inside the lists (drawn as read)
  bool hotAreasComplete = true;   // false: the hot-area section could not be read whole
};

// Decodes without limits of its own beyond those of the format: at most 8000 segments,
// 16000 points and 200 hot areas are kept, and a file that ends early keeps what was read.
void DecodePicture(std::span<const uint8_t> file, PictureData& out);

// One 108-byte record to and from its bytes (the tools write the same layout).
HotArea DecodeHotArea(std::span<const uint8_t, kHotAreaBytes> bytes);

struct PictureState {
  std::vector<HotArea> HotAreaTable = std::vector<HotArea>(kMaxHotAreas + 1);  // 1..200
  uint8_t HotAreaCount = 0;
  bool HotAreasLoaded = false;
  uint32_t HotAreaOffset = 0;
};
PictureState& Pictures();
void ResetPictures();

// Draws the picture offset by the pen (penX, penY) in the ink colour and loads its hot
// areas. False when memory is short (after its message box) or the file cannot be opened.
// (The engine's DrawPicture gives it the page's pen and ink.)
bool DrawPictureAt(std::string_view fileName, int16_t penX, int16_t penY, int16_t ink);

}  // namespace tvt

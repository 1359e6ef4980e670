// CGV vector pictures and their readable source (.cgvs).
//
// File: u32 offset of the hot-area section; u16 NL and NL segments (x1 y1 x2 y2, s16
// each); u16 NP and NP points (x y); at the offset: u8 NA and NA records of 108 bytes
// (x1 x2 y1 y2, then four balloon lines of one length byte and 24 Mazovia bytes).
//
// Source: one command a line, numbers in decimal, '#' starts a comment.
//   line X1 Y1 X2 Y2                    one segment
//   polyline X1 Y1 X2 Y2 [X Y]...       joined segments
//   polygon X1 Y1 X2 Y2 X3 Y3 [X Y]...  closed: the last point joins the first
//   rect X1 Y1 X2 Y2                    four segments
//   circle CX CY R [N]                  N segments (default from the radius)
//   arc CX CY R FROM TO [N]             degrees, counter-clockwise from 3 o'clock
//   ellipse CX CY RX RY [FROM TO] [N]
//   point X Y                           a single pixel
//   hotarea X1 Y1 X2 Y2 ["LINE"]...     up to four balloon lines of up to 24 characters
// Strings are UTF-8 (stored in Mazovia) with the escapes \" \\ and \xNN. Decompiled
// files may also hold `gap HEX...` (bytes between the points and the hot-area section),
// `trailer HEX...` (bytes after it) or, for a file whose layout the commands cannot hold
// (a hot-area section inside the segments, counts past the data), `raw HEX...` alone.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tvtool/diag.h"
#include "tools/tvtool/image.h"

namespace tvtool {

inline constexpr size_t kMaxSegments = 8000;
inline constexpr size_t kMaxPoints = 16000;
inline constexpr size_t kMaxHotAreas = 200;
inline constexpr size_t kBalloonLineChars = 24;
inline constexpr size_t kHotAreaRecordBytes = 108;

struct Segment {
  int16_t x1, y1, x2, y2;
  bool operator==(const Segment&) const = default;
};
struct PicturePoint {
  int16_t x, y;
  bool operator==(const PicturePoint&) const = default;
};
struct PictureHotArea {
  int16_t x1, x2, y1, y2;
  std::array<std::string, 4> lines;  // Mazovia, up to 24 bytes each
  bool operator==(const PictureHotArea&) const = default;
};

struct CgvPicture {
  std::vector<Segment> segments;
  std::vector<PicturePoint> points;
  std::vector<PictureHotArea> areas;
  std::vector<uint8_t> gap;
  std::vector<uint8_t> trailer;
  bool isRaw = false;  // then `raw` is the whole file and nothing else counts
  std::vector<uint8_t> raw;
  bool operator==(const CgvPicture&) const = default;
};

std::vector<uint8_t> EncodeCgv(const CgvPicture& picture);
// False (with the reason) when the file is not a picture the commands can hold; `picture`
// then holds the bytes as raw.
bool DecodeCgv(std::span<const uint8_t> file, CgvPicture& picture, std::string* why);

// diag.file names the source in messages.
bool CompileCgvSource(std::string_view source, Diag& diag, CgvPicture& picture);
std::string DecompileCgv(const CgvPicture& picture);

// Draws the segments and points shifted by (dx, dy) in `colour`; with hotColour >= 0 also
// the outlines of the hot areas.
void RenderCgv(const CgvPicture& picture, Image16& canvas, int dx, int dy, uint8_t colour,
               int hotColour = -1);
void DrawLine(Image16& canvas, int x1, int y1, int x2, int y2, uint8_t colour);

}  // namespace tvtool

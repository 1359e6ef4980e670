#include "tvtutor/toolkit/picture.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
PictureState g_pictures;

int16_t S16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

PictureState& Pictures() { return g_pictures; }
void ResetPictures() { g_pictures = PictureState{}; }

HotArea DecodeHotArea(std::span<const uint8_t, kHotAreaBytes> b) {
  HotArea a;
  a.AreaX1 = S16(&b[0]);
  a.AreaX2 = S16(&b[2]);
  a.AreaY1 = S16(&b[4]);
  a.AreaY2 = S16(&b[6]);
  for (int i = 0; i < 4; ++i) std::copy_n(&b[8 + 25 * i], 25, a.BalloonLines[i].begin());
  return a;
}

void DecodePicture(std::span<const uint8_t> f, PictureData& out) {
  out = PictureData{};
  const size_t n = f.size();
  if (n < 6) {
    out.segmentsComplete = out.hotAreasComplete = false;
    return;
  }
  out.HotAreaOffset = static_cast<uint32_t>(f[0] | (f[1] << 8) | (f[2] << 16)) |
                      (static_cast<uint32_t>(f[3]) << 24);
  size_t pos = 4;
  const uint16_t nl = U16(&f[pos]);
  pos += 2;
  const size_t segs = std::min<size_t>({nl, kMaxSegments, (n - pos) / 8});
  out.segmentsComplete = segs == nl;
  out.segments.reserve(segs);
  for (size_t i = 0; i < segs; ++i, pos += 8)
    out.segments.push_back({S16(&f[pos]), S16(&f[pos + 2]), S16(&f[pos + 4]), S16(&f[pos + 6])});
  if (out.segmentsComplete && n - pos >= 2) {
    const uint16_t np = U16(&f[pos]);
    pos += 2;
    const size_t pts = std::min<size_t>({np, kMaxPoints, (n - pos) / 4});
    out.segmentsComplete = pts == np;
    out.points.reserve(pts);
    for (size_t i = 0; i < pts; ++i, pos += 4) out.points.push_back({S16(&f[pos]), S16(&f[pos + 2])});
  } else {
    out.segmentsComplete = false;
  }
  const size_t at = out.HotAreaOffset;
  if (at >= n) {
    out.hotAreasComplete = false;
    return;
  }
  const uint8_t na = f[at];
  const size_t have = std::min<size_t>({na, kMaxHotAreas, (n - at - 1) / kHotAreaBytes});
  out.hotAreasComplete = have == na;
  for (size_t i = 0; i < have; ++i)
    out.hotAreas.push_back(DecodeHotArea(std::span<const uint8_t, kHotAreaBytes>(
        f.data() + at + 1 + i * kHotAreaBytes, kHotAreaBytes)));
}

bool DrawPictureAt(std::string_view fileName, int16_t penX, int16_t penY, int16_t ink) {
  PictureState& p = g_pictures;
  if (platform::LargestFreeBlock() < 74000) {
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    p.HotAreasLoaded = false;
    return false;
  }
  std::vector<uint8_t> file;
  // No picture holds more than about 150 KB (8000 segments, 16000 points, 200 hot areas):
  // the rest of a larger file is never looked at, so it is not read either.
  if (!platform::ReadDosFile(fileName, file, 1u << 20)) {
    p.HotAreasLoaded = false;
    return false;
  }
  PictureData pic;
  DecodePicture(file, pic);

  const bool shift = penX != 0 || penY != 0;
  auto sx = [&](int16_t v) { return shift ? static_cast<int16_t>(v + penX) : v; };
  auto sy = [&](int16_t v) { return shift ? static_cast<int16_t>(v + penY) : v; };

  gfx::SetColour(ink);
  HideMouse();
  for (const Segment& s : pic.segments) gfx::Line(sx(s.x1), sy(s.y1), sx(s.x2), sy(s.y2));
  for (const Point& pt : pic.points)
    FastPutPixel(sx(pt.x), sy(pt.y), static_cast<uint8_t>(ink));
  ShowMouse();

  p.HotAreaOffset = pic.HotAreaOffset;
  if (pic.HotAreaOffset >= file.size()) {
    // The count byte itself could not be read.
    p.HotAreaCount = 0;
    p.HotAreasLoaded = false;
    return true;
  }
  p.HotAreaCount = static_cast<uint8_t>(std::min<size_t>(file[pic.HotAreaOffset], kMaxHotAreas));
  if (p.HotAreaCount > 0) {
    for (size_t i = 0; i < pic.hotAreas.size(); ++i) {
      HotArea a = pic.hotAreas[i];
      a.AreaX1 = sx(a.AreaX1);
      a.AreaX2 = sx(a.AreaX2);
      a.AreaY1 = sy(a.AreaY1);
      a.AreaY2 = sy(a.AreaY2);
      p.HotAreaTable[i + 1] = a;
    }
    p.HotAreasLoaded = pic.hotAreasComplete && pic.segmentsComplete;
    if (!pic.hotAreasComplete) p.HotAreaCount = static_cast<uint8_t>(pic.hotAreas.size());
  } else {
    p.HotAreasLoaded = false;
  }
  return true;
}

}  // namespace tvt

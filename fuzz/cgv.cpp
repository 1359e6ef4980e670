// CGV pictures: any bytes are decoded and drawn through the program's own path.
#include <cstddef>
#include <cstdint>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tvtutor/toolkit/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (platform::SetScreenMode(platform::VideoMode::Vga640x480x16), gfx::InitGraph(), true);
  (void)ready;
  tvt::PictureData pic;
  tvt::DecodePicture({data, size}, pic);
  if (pic.segments.size() > tvt::kMaxSegments || pic.points.size() > tvt::kMaxPoints ||
      pic.hotAreas.size() > tvt::kMaxHotAreas)
    __builtin_trap();
  for (const auto& s : pic.segments) gfx::Line(s.x1, s.y1, s.x2, s.y2);
  for (const auto& a : pic.hotAreas)
    for (int i = 0; i < 4; ++i) (void)a.Line(i).size();
  return 0;
}

// TV.GRS: icons and the information picture from any bytes; the picture is put on screen.
#include <cstddef>
#include <cstdint>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tvtutor/toolkit/icons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (platform::SetScreenMode(platform::VideoMode::Vga640x480x16), gfx::InitGraph(), true);
  (void)ready;
  tvt::Icon icon;
  for (int n : {0, 1, 4, 18, 200}) tvt::DecodeIcon({data, size}, n, icon);
  std::array<uint8_t, tvt::kInfoPictureBytes> pic{};
  if (tvt::DecodeInfoPicture({data, size}, pic) == tvt::GrsStatus::Ok)
    gfx::PutImage(630, 470, pic.data(), pic.size(), gfx::CopyPut);
  return 0;
}

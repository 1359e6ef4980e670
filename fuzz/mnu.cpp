// TV.MNU and every saved image: any bytes put on the screen at any place and mode.
#include <cstddef>
#include <cstdint>

#include "platform/graph.h"
#include "platform/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (platform::SetScreenMode(platform::VideoMode::Vga640x480x16), gfx::InitGraph(), true);
  (void)ready;
  if (size < 3) return 0;
  const int x = static_cast<int8_t>(data[0]) * 6, y = static_cast<int8_t>(data[1]) * 4;
  const auto mode = static_cast<gfx::PutMode>(data[2] % 5);
  gfx::PutImage(x, 300 + y, data + 3, size - 3, mode);
  return 0;
}

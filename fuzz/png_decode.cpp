// The PNG decoder (golden images, screenshots read back) on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::RgbImage img;
  if (platform::DecodePng(std::span<const uint8_t>(data, size), img) &&
      img.pixels.size() != static_cast<size_t>(img.width) * img.height)
    __builtin_trap();
  return 0;
}

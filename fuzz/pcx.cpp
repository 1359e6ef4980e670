// The PCX reader on any bytes: header checks, the end palette, every row decoded and
// drawn into the mode the header selects.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pcxshow/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  pcx::Picture pic;
  if (pcx::ReadPicture(bytes, pic) != pcx::Status::Ok) return 0;
  platform::SetScreenMode(pic.mode);
  pcx::DrawPicture(bytes, pic, platform::TheScreen());
  return 0;
}

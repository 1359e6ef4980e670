// PNG files and saved images into tvtool's image readers; what decodes is reduced to the
// 16 colours (with error diffusion) and written out again.
#include <cstdlib>

#include "tools/tvtool/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> in(data, size);
  tvtool::RgbImage rgb;
  if (tvtool::DecodePng(in, rgb, nullptr) && size_t(rgb.width) * rgb.height <= 1u << 20) {
    tvtool::Image16 image = tvtool::ReduceToStandardColours(rgb, true);
    tvtool::EncodeSavedImage(image);
  }
  tvtool::Image16 saved;
  if (tvtool::DecodeSavedImage(in, saved, nullptr)) {
    // Row padding bits and the two unused bytes are written as zero; the pixels stay.
    tvtool::Image16 back;
    if (!tvtool::DecodeSavedImage(tvtool::EncodeSavedImage(saved), back, nullptr) || !(back == saved))
      std::abort();
  }
  return 0;
}

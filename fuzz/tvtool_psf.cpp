// Console fonts (gzip or plain PSF1) into tvtool's font reader and the font built from it.
#include "tools/tvtool/psf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tvtool::PsfFont psf;
  if (tvtool::DecodePsf(std::span<const uint8_t>(data, size), psf, nullptr) && psf.height <= 50)
    tvtool::EncodeBvf(tvtool::BitmapFontFromPsf(psf, "fuzz"));
  return 0;
}

// PALETA.INF: any first line.
#include <cstddef>
#include <cstdint>

#include "tvtutor/shell/palette_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int16_t ink = 0, emphasis = 15;
  tvt::ParsePaletteFile({data, size}, ink, emphasis);
  return 0;
}

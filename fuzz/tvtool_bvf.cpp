// Bitmap font files into tvtool's reader, and the input as glyph data through the packer:
// unpacking what it packed gives the input back.
#include <cstdlib>

#include "tools/tvtool/bvf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> in(data, size);
  tvtool::BvfFont font;
  if (tvtool::DecodeBvf(in, font, nullptr)) tvtool::FormatBvf(font);
  std::vector<uint8_t> out;
  tvtool::UnpackGlyph(in, size < 313 ? size : 313, out);
  std::span<const uint8_t> glyph = in.first(size < 313 ? size : 313);
  std::vector<uint8_t> packed = tvtool::PackGlyph(glyph);
  if (!tvtool::UnpackGlyph(packed, glyph.size(), out) ||
      !std::equal(out.begin(), out.end(), glyph.begin(), glyph.end()))
    std::abort();
  return 0;
}

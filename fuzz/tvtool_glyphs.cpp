// tvtool's glyph-art font parser on any text: a font it accepts encodes into a file the
// reader takes back, and its art formats back into a font that encodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/tvtool/bvf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tvtool::Diag diag("f");
  tvtool::BvfFont font;
  if (!tvtool::ParseBvfText(text, diag, font)) return 0;
  const std::vector<uint8_t> file = tvtool::EncodeBvf(font);
  tvtool::BvfFont back;
  if (!tvtool::DecodeBvf(file, back, nullptr)) std::abort();
  tvtool::Diag again("g");
  tvtool::BvfFont reparsed;
  if (!tvtool::ParseBvfText(tvtool::FormatBvf(back), again, reparsed)) std::abort();
  if (tvtool::EncodeBvf(reparsed) != file) std::abort();
  return 0;
}

// Icon files and the text art of icon sources into tvtool's readers.
#include <cstdlib>

#include "tools/tvtool/grs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> in(data, size);
  tvtool::GrsContent content;
  if (tvtool::DecodeGrs(in, content, nullptr)) {
    // Padding bits of InfoPicture's rows and its unused bytes are not kept; the rest is.
    tvtool::GrsContent back;
    if (!tvtool::DecodeGrs(tvtool::EncodeGrs(content), back, nullptr) ||
        back.icons != content.icons || !(back.info == content.info))
      std::abort();
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tvtool::Diag diag("fuzz.txt");
  tvtool::IconBits icon;
  if (tvtool::ParseIconArt(text, diag, icon)) tvtool::FormatIconArt(icon, "x");
  tvtool::Image16 picture;
  tvtool::ParseColourArt(text, 33, 33, diag, picture);
  return 0;
}

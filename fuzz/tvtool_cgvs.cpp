// Picture sources into the compiler: any text gives a picture or an error line; a picture
// written out decodes to itself.
#include <cstdlib>

#include "tools/tvtool/cgv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  tvtool::Diag diag("fuzz.cgvs");
  tvtool::CgvPicture picture;
  if (!tvtool::CompileCgvSource(source, diag, picture)) {
    if (diag.messages.empty()) std::abort();
    return 0;
  }
  std::vector<uint8_t> bytes = tvtool::EncodeCgv(picture);
  tvtool::CgvPicture back;
  bool structured = tvtool::DecodeCgv(bytes, back, nullptr);
  if (!picture.isRaw && (!structured || !(back == picture))) std::abort();
  return 0;
}

// Compiled pictures into tvtool: decoding never fails to give a source, and that source
// compiles back to the very bytes.
#include <cstdlib>

#include "tools/tvtool/cgv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> file(data, size);
  tvtool::CgvPicture picture;
  tvtool::DecodeCgv(file, picture, nullptr);
  std::string source = tvtool::DecompileCgv(picture);
  tvtool::Diag diag("fuzz.cgvs");
  tvtool::CgvPicture again;
  if (!tvtool::CompileCgvSource(source, diag, again)) std::abort();
  std::vector<uint8_t> bytes = tvtool::EncodeCgv(again);
  if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
  if (!picture.isRaw) {
    tvtool::Image16 canvas(64, 48);
    tvtool::RenderCgv(picture, canvas, -3, 5, 15, 12);
  }
  return 0;
}

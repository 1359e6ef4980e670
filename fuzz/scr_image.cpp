// The intro picture reader and the PNG reader behind `tvtool image scr build`.
#include <cstdlib>

#include "tools/tvtool/scr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tvtool::IntroPicture picture;
  if (tvtool::DecodeScr({data, size}, picture, nullptr)) {
    const std::vector<uint8_t> back = tvtool::EncodeScr(picture);
    if (back.size() != size || !std::equal(back.begin(), back.end(), data)) std::abort();
  }
  tvtool::IntroFromPng({data, size}, size % 2 == 1, picture, nullptr);
  return 0;
}

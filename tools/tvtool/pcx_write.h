// PCX pictures for lessons: a 16-colour image written as a version-5, four-plane,
// run-length PCX with the standard colours in its header (what PCXSHOW shows in the
// 640x480 16-colour mode).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/tvtool/image.h"

namespace tvtool {

// Images up to 640x480; rows of all four planes, each plane's row run-length coded on its
// own (runs of at most 63, bytes from 0xC0 up always with a count).
std::vector<uint8_t> EncodePcx16(const Image16& image);

}  // namespace tvtool

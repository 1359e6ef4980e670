// TV.SCR: any bytes become the intro's palette and picture, which are then drawn the way
// the intro draws them (the whole picture copied, the gradient lines on top).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/screen.h"
#include "tvtutor/intro/intro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (platform::SetScreenMode(platform::VideoMode::Mcga320x200x256), true);
  (void)ready;
  tvt::IntroPicture pic;
  tvt::DecodeIntroPicture({data, size}, pic);
  platform::Screen& s = platform::TheScreen();
  std::copy(pic.pixels.begin(), pic.pixels.end(), s.pixels.begin());
  if (size >= 4) tvt::IntroLine(data[0] % 200 + 60, data[1] % 120, data[2] % 220, data[3] % 200, 255);
  return 0;
}

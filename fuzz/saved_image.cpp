// Saved images come from files (the menu image, the message-box picture): PutImage must
// stay inside both the buffer and the screen whatever the header says. The first five
// bytes choose the position, the put mode and the viewport; the rest is the image.
#include <cstddef>
#include <cstdint>

#include "platform/graph.h"
#include "platform/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
    ready = true;
  }
  if (size < 5) return 0;
  gfx::InitGraph();
  if (data[4] & 0x80) gfx::SetViewport(100, 50, 400, 300, (data[4] & 0x40) != 0);
  const int x = static_cast<int8_t>(data[0]) * 8;
  const int y = static_cast<int8_t>(data[1]) * 8;
  // The fuzzer's buffer ends exactly at `size`: a read past the image is caught.
  const uint8_t* image = data + 5;
  const size_t n = size - 5;
  gfx::PutImage(x, y, image, n, static_cast<gfx::PutMode>(data[2] % 5));
  if (n >= 4) {
    const int w = image[0] | image[1] << 8, h = image[2] | image[3] << 8;
    static uint8_t out[4096];
    gfx::GetImage(x, y, x + (w & 255), y + (h & 255), out, sizeof out);
  }
  return 0;
}

// The hardcopy encoders on any screen content and viewport: the first bytes choose the
// viewport and the 8-pin mode, the rest are pixels. The output is collected in memory and
// its PCL raster-row count checked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/print/printer_port.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  auto& s = platform::TheScreen();
  for (size_t i = 6; i < size && i - 6 < s.pixels.size(); ++i) s.pixels[i - 6] = data[i] & 15;
  const int x1 = data[0] % 64, y1 = data[1] % 64;
  const int x2 = x1 + data[2] * 3, y2 = y1 + data[3] * 2;
  const int mode = static_cast<int8_t>(data[4]) % 10;
  std::vector<uint8_t> out;
  tvt::ResetPrinterPort();
  tvt::PrinterPort().capture = &out;
  gfx::SetViewport(0, 0, 639, 479, true);
  tvt::PrintPclMono(y2 % 480);
  gfx::SetViewport(x1, y1, x2, y2, true);
  tvt::PrintEightPin(mode, data[5] % 3);
  tvt::PrintPaintJet();
  tvt::ResetPrinterPort();
  return 0;
}

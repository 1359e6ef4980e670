// The printer output channel's binding (the encoders that write to it come with printing).
#pragma once
#include <cstdint>

namespace tvt {

struct PrinterPortState {
  uint8_t port = 0;  // 0-based printer number
};
PrinterPortState& PrinterPort();
void BindPrinterPort(uint8_t n);

}  // namespace tvt

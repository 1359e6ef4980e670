#include "tvtutor/print/printer_port.h"

namespace tvt {
namespace {
PrinterPortState g_port;
}
PrinterPortState& PrinterPort() { return g_port; }
void BindPrinterPort(uint8_t n) { g_port.port = static_cast<uint8_t>(n - 1); }
}  // namespace tvt

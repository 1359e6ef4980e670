// The printer output channel: a 128-byte buffer in front of the printer destination.
//
// The buffer goes out when it is full and at the end of every output statement
// (PortEnd), so each escape sequence or raster row leaves the program at once. A send
// that fails sets the error state (159 out of paper, 160 printer not ready) and from then
// on all output is dropped, as on a printer that is off.
//
// The destination is the TVT_PRINTER setting: `file:PATH` (bytes appended to the file),
// `pipe:COMMAND` (bytes fed to a command through the shell, e.g. `pipe:lp -o raw`), by
// default the file PRINTER.PRN in the current directory. A hardcopy is one job:
// PortBeginJob clears the error state, PortEndJob closes the destination (a pipe's
// command then sees the end of its input, a spooler one job per hardcopy).
// A test or benchmark sets `capture` to collect the bytes instead.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tvt {

constexpr uint8_t kPrinterOutOfPaper = 159;
constexpr uint8_t kPrinterNotReady = 160;

struct PrinterPortState {
  uint8_t port = 0;           // 0-based printer number
  uint8_t buffer[128] = {};
  size_t count = 0;           // bytes in `buffer`
  uint8_t error = 0;          // 0, kPrinterOutOfPaper or kPrinterNotReady
  std::vector<uint8_t>* capture = nullptr;  // when set: the bytes go here
  int fd = -1;                // the open destination
  void* pipe = nullptr;       // FILE* of a pipe destination
};
PrinterPortState& PrinterPort();
void ResetPrinterPort();
void BindPrinterPort(uint8_t n);

void PortBeginJob();
void PortEndJob();
// Buffers bytes, sending when the buffer is full.
void PortWrite(std::string_view bytes);
void PortPut(uint8_t byte);
// Ends an output statement: the buffer goes out.
void PortEnd();

}  // namespace tvt

// The printer channel and its destinations (see printer_port.h).
#include "tvtutor/print/printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/settings.h"

namespace tvt {
namespace {

PrinterPortState g_port;

// Opens the destination for a job's first bytes; false if it cannot be had.
bool OpenDestination(PrinterPortState& p) {
  if (p.fd >= 0) return true;
  const std::string dest = platform::SettingOr("TVT_PRINTER", "file:PRINTER.PRN");
  if (dest.starts_with("pipe:")) {
    // A command that ends early must not end the program with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    FILE* f = popen(dest.c_str() + 5, "w");
    if (!f) return false;
    p.pipe = f;
    p.fd = fileno(f);
    return true;
  }
  const std::string path = dest.starts_with("file:") ? dest.substr(5) : dest;
  p.fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return p.fd >= 0;
}

// Hands the buffer to the destination; the bytes are gone afterwards either way.
void Send(PrinterPortState& p) {
  const size_t n = p.count;
  p.count = 0;
  if (p.error || n == 0) return;
  if (p.capture) {
    p.capture->insert(p.capture->end(), p.buffer, p.buffer + n);
    return;
  }
  if (!OpenDestination(p)) {
    p.error = kPrinterNotReady;
    return;
  }
  size_t done = 0;
  while (done < n) {
    const ssize_t w = write(p.fd, p.buffer + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // A full disk is the file's out-of-paper; anything else: not ready.
      p.error = errno == ENOSPC ? kPrinterOutOfPaper : kPrinterNotReady;
      return;
    }
    done += static_cast<size_t>(w);
  }
}

}  // namespace

PrinterPortState& PrinterPort() { return g_port; }

void ResetPrinterPort() {
  PortEndJob();
  g_port = PrinterPortState{};
}

void BindPrinterPort(uint8_t n) { g_port.port = static_cast<uint8_t>(n - 1); }

void PortBeginJob() {
  g_port.error = 0;
  g_port.count = 0;
}

void PortEndJob() {
  PrinterPortState& p = g_port;
  Send(p);
  if (p.pipe) {
    pclose(static_cast<FILE*>(p.pipe));
  } else if (p.fd >= 0) {
    close(p.fd);
  }
  p.pipe = nullptr;
  p.fd = -1;
}

void PortPut(uint8_t byte) {
  PrinterPortState& p = g_port;
  p.buffer[p.count++] = byte;
  if (p.count == sizeof p.buffer) Send(p);
}

void PortWrite(std::string_view bytes) {
  for (char c : bytes) PortPut(static_cast<uint8_t>(c));
}

void PortEnd() { Send(g_port); }

}  // namespace tvt

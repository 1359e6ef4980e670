// The text console: Mazovia bytes out as UTF-8 on standard output, flushed at once so
// that messages before and after graphics appear in order.
#include <cstdio>
#include <string>

#include "platform/mazovia.h"
#include "platform/platform.h"

namespace platform {

void ConsoleWrite(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF
    out += text[i];
  }
  std::string utf8 = mazovia::FromMazovia(out);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void ConsoleLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\n");
}

}  // namespace platform

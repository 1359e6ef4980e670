// The headless input script parser on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ParsedScript p =
      platform::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const platform::ScriptCommand& c : p.commands)
    if (c.line < 1) __builtin_trap();
  return 0;
}

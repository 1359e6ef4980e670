// RASTROW.DCF's reader on arbitrary bytes: the result is a standard or "not configured",
// and the start-up decision built on it is always a standard.
#include <cstddef>
#include <cstdint>

#include "textconv/codepages.h"
#include "textconv/dcf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace textconv;
  StandardCode c = ParseDcf(std::span<const uint8_t>(data, size));
  if (!IsStandard(c) && c != kNoStandard) __builtin_trap();
  for (bool glyphs : {false, true}) {
    StandardCode ui = SettleUiStandard(glyphs, c);
    if (!IsStandard(ui)) __builtin_trap();
    codePages.UiStandard = ui;
    (void)ConvertUiText(std::string_view(reinterpret_cast<const char*>(data), size));
  }
  ResetCodePageState();
  return 0;
}

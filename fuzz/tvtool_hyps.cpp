// tvtool's help-source compiler on any text: what compiles also lints, encodes, reads back
// through the program's reader, and decompiles to a source that compiles to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/tvtool/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tvtool::Diag diag("h");
  tvtool::HelpSource help;
  if (!tvtool::CompileHelpSource(text, diag, help)) return 0;
  tvtool::LintHelp(help, diag);
  const std::vector<uint8_t> file = tvtool::EncodeHelp(help);
  help::HelpIndex index;
  help::DecodeHelpIndex(file, index);
  tvtool::HelpSource back;
  if (!tvtool::DecodeHelpFile(file, back, nullptr)) std::abort();
  tvtool::Diag again("d");
  tvtool::HelpSource recompiled;
  if (!tvtool::CompileHelpSource(tvtool::DecompileHelp(back), again, recompiled)) std::abort();
  if (tvtool::EncodeHelp(recompiled) != file) std::abort();
  return 0;
}

// tvtool's help decompiler: every help file comes back byte for byte through its source.
#include <algorithm>
#include <cstdlib>

#include "tools/tvtool/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tvtool::HelpSource help;
  if (!tvtool::DecodeHelpFile({data, size}, help, nullptr)) return 0;
  tvtool::Diag diag("decompiled");
  tvtool::HelpSource back;
  if (!tvtool::CompileHelpSource(tvtool::DecompileHelp(help), diag, back)) std::abort();
  const std::vector<uint8_t> bytes = tvtool::EncodeHelp(back);
  if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
  tvtool::LintHelp(back, diag);
  return 0;
}

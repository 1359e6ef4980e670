// tvtool's script decompiler: every file it reads comes back byte for byte through its
// source; the same bytes taken as a source compile and lint without harm.
#include <cstdlib>
#include <string_view>

#include "tools/tvtool/lint.h"
#include "tools/tvtool/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tvtool::ScriptFile script;
  if (tvtool::DecodeScriptFile({data, size}, script, nullptr)) {
    const std::string source = tvtool::DecompileScript(script);
    tvtool::Diag diag("decompiled");
    tvtool::ScriptFile back;
    if (!tvtool::CompileScriptSource(source, diag, back)) std::abort();
    const std::vector<uint8_t> bytes = tvtool::EncodeScript(back);
    if (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
  }
  tvtool::Diag diag("source");
  tvtool::ScriptFile compiled;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tvtool::CompileScriptSource(text, diag, compiled);
  tvtool::LintScript(compiled, size % 2 ? engine::ScriptKind::Test : engine::ScriptKind::Lesson,
                     {}, diag);
  return 0;
}

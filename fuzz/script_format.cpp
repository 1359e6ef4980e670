// The engine's script decoder on any bytes: a status, never a read outside the file, and
// a store that keeps the format's limits.
#include <cstdlib>

#include "tvtutor/engine/script_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ScriptStore store;
  const engine::ScriptStatus status = engine::DecodeScript({data, size}, store);
  if (status != engine::ScriptStatus::Ok) {
    if (store.ScriptLineCount != 0 || !store.ScriptLines.empty()) std::abort();
    return 0;
  }
  if (store.ScriptLineCount != store.ScriptLines.size() ||
      store.ScriptLineCount > engine::MaxScriptLines || store.SectionTable.size() > 1000)
    std::abort();
  for (const std::string& l : store.ScriptLines)
    if (l.size() > engine::MaxLineBytes) std::abort();
  for (uint16_t first : store.PageTable)
    if (first > store.ScriptLineCount + 1u) std::abort();
  return 0;
}

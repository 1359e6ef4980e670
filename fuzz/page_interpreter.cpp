// The page interpreter on any script, headless: the first byte chooses a lesson or a test
// and the rest is decoded as the script file; its first labelled pages then run as the
// program runs them (commands, text with help links, pictures, loops, jumps, the waiting
// loop), each ended by the input script's Esc; the script starts again when used up.
#include <cstddef>
#include <cstdint>

#include "fuzz/headless_program.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/help/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = StartHeadlessProgram();
  (void)ready;
  if (size < 1) return 0;
  const bool test = data[0] & 1;
  tvt::ResetEngine();
  tvt::ResetTests();
  engine::ScriptStore& store = tvt::Engine().Script;
  if (engine::DecodeScript({data + 1, size - 1}, store) != engine::ScriptStatus::Ok) return 0;
  tvt::Engine().HelpLinksActive = !test;
  int pages = 0;
  for (unsigned p = 1; p <= engine::MaxPage && pages < 4; ++p) {
    if (store.PageTable[p] == 0) continue;
    ++pages;
    if (test) {
      tvt::ShowProgress(0);
      tvt::AskQuestion(static_cast<uint16_t>(p));
    } else {
      tvt::RunPage(static_cast<uint16_t>(p));
    }
  }
  tvt::FreeScript();
  return 0;
}

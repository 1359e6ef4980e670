// The page interpreter on any script, headless: the first byte chooses a lesson or a test
// and the rest is decoded as the script file; its first labelled pages then run as the
// program runs them (commands, text with help links, pictures, loops, jumps, the waiting
// loop), each ended by the input script's Esc; the script starts again when used up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/events.h"

namespace {
bool Start() {
  static char dir[] = "/tmp/fuzz_pages_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::atexit([] { std::filesystem::remove_all(dir); });
  std::ofstream("input.txt") << "key Enter\nkey Esc\n";
  setenv("TVT_VIDEO", "headless", 1);
  setenv("TVT_AUDIO", "0", 1);
  setenv("TVT_INPUT", "input.txt", 1);
  setenv("TVT_SHELL", "/bin/true", 1);
  static char name[] = "FUZZ";
  static char* argv[] = {name, nullptr};
  platform::Start(1, argv, "FUZZ");
  platform::EnterGraphics(platform::VideoMode::Vga640x480x16);
  platform::RepeatInputScript();
  tvt::InitMouse();
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Start();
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

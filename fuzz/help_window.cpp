// The help window on any help file, headless: the bytes are TV.HYP; its index is loaded and
// the pages of its first entries (and of one offset taken from the data) are shown and
// closed by the input script's Esc; the script starts again when used up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/events.h"

namespace {
bool Start() {
  static char dir[] = "/tmp/fuzz_help_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::atexit([] { std::filesystem::remove_all(dir); });
  std::ofstream("input.txt") << "key Esc\nkey Enter\n";
  setenv("TVT_VIDEO", "headless", 1);
  setenv("TVT_AUDIO", "0", 1);
  setenv("TVT_INPUT", "input.txt", 1);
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
  std::ofstream("TV.HYP", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  tvt::ResetHelp();
  tvt::LoadHelpIndex();
  const help::HelpIndex& index = tvt::Help().Index;
  int32_t extra = 0;
  for (size_t k = 0; k < 4 && k < size; ++k) extra = extra << 8 | data[size - 1 - k];
  for (size_t e = 0; e <= 3; ++e) {
    tvt::HelpLinkTable& t = tvt::Help().Links;
    t.Clear();
    t.offsetCount = 1;
    t.links[1].pageOffset = e < index.entries.size() ? index.entries[e].pageOffset : extra;
    tvt::ShowHelpPage(1, static_cast<int16_t>(e + 4));
  }
  return 0;
}

// The help window on any help file, headless: the bytes are TV.HYP; its index is loaded and
// the pages of its first entries (and of one offset taken from the data) are shown and
// closed by the input script's Esc; the script starts again when used up.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/headless_program.h"
#include "tvtutor/help/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = StartHeadlessProgram();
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

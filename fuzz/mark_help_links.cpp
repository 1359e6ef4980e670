// MarkHelpLinks on any index and any line. Input: keywords separated by 0x0A up to an empty
// keyword, then the lesson line. Checks: the line keeps its own letters (only marks are
// added or removed), and the page never holds more links than the table has room for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tvtutor/help/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  tvt::ResetHelp();
  help::HelpIndex& index = tvt::Help().Index;
  int32_t offset = 0;
  while (!in.empty() && index.entries.size() < help::MaxHelpEntries) {
    const size_t nl = in.find('\n');
    const std::string_view kw = in.substr(0, nl);
    in = nl == std::string_view::npos ? std::string_view() : in.substr(nl + 1);
    if (kw.empty()) break;
    index.entries.push_back({std::string(kw.substr(0, 255)), offset++});
  }
  index.count = static_cast<uint16_t>(index.entries.size());
  const std::string original(in.substr(0, 255));
  auto letters = [](std::string s) {
    std::erase(s, '~');
    std::erase(s, static_cast<char>(tvt::kLinkMark));
    return s;
  };
  for (int pass = 0; pass < 3; ++pass) {  // several lines of one page
    std::string line = original;
    tvt::MarkHelpLinks(line);
    if (letters(line) != letters(original)) std::abort();
  }
  if (tvt::Help().Links.offsetCount > tvt::kMaxPageLinks) std::abort();
  return 0;
}

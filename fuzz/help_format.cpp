// The help reader on any bytes: the index and every page it names, within the limits.
#include <cstdlib>

#include "tvtutor/help/help_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  help::HelpIndex index;
  help::DecodeHelpIndex({data, size}, index);
  if (index.count != index.entries.size() || index.count > help::MaxHelpEntries) std::abort();
  for (const help::HelpEntry& e : index.entries) {
    help::HelpPage page;
    help::DecodeHelpPage({data, size}, index.HelpPageBase, e.pageOffset, page);
    if (page.lines.size() > help::MaxHelpPageLines) std::abort();
    for (const std::string& l : page.lines)
      if (l.size() > help::MaxHelpLineChars) std::abort();
  }
  return 0;
}

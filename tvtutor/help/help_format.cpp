#include "tvtutor/help/help_format.h"

#include <algorithm>

namespace help {

void HelpIndex::Reset() {
  count = 0;
  HelpPageBase = 0;
  entries.clear();
}

namespace {

int32_t S32(std::span<const uint8_t> b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | (uint32_t(b[at + 1]) << 8) |
                              (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24));
}

}  // namespace

HelpStatus DecodeHelpIndex(std::span<const uint8_t> file, HelpIndex& index) {
  index.Reset();
  if (file.size() < HelpSignature.size() ||
      !std::equal(HelpSignature.begin(), HelpSignature.end(), file.begin()))
    return HelpStatus::BadSignature;
  size_t at = HelpSignature.size();
  if (file.size() - at < 6) return HelpStatus::Damaged;
  const int32_t base = S32(file, at);
  const int16_t n = static_cast<int16_t>(file[at + 4] | (file[at + 5] << 8));
  at += 6;
  const size_t wanted = n < 0 ? 0 : static_cast<size_t>(n);
  const size_t kept = std::min(wanted, MaxHelpEntries);
  index.entries.reserve(kept);
  for (size_t i = 0; i < kept; ++i) {
    if (at >= file.size()) return index.Reset(), HelpStatus::Damaged;
    const size_t len = file[at++];
    if (file.size() - at < len + 4) return index.Reset(), HelpStatus::Damaged;
    HelpEntry e;
    e.keyword.assign(reinterpret_cast<const char*>(file.data() + at), len);
    e.pageOffset = S32(file, at + len);
    at += len + 4;
    index.entries.push_back(std::move(e));
  }
  index.HelpPageBase = base;
  index.count = static_cast<uint16_t>(kept);
  return wanted > MaxHelpEntries ? HelpStatus::Truncated : HelpStatus::Ok;
}

PageStatus DecodeHelpPage(std::span<const uint8_t> file, int32_t HelpPageBase, int32_t offset,
                          HelpPage& page) {
  page.lines.clear();
  const int64_t start = int64_t(HelpPageBase) + offset;
  if (start < 0 || start >= static_cast<int64_t>(file.size())) return PageStatus::OutsideFile;
  size_t at = static_cast<size_t>(start);
  bool cut = false;
  std::vector<std::string> read;
  while (at < file.size()) {
    const size_t len = file[at++];
    const size_t have = std::min(len, file.size() - at);
    std::string line;
    line.reserve(std::min(have, MaxHelpLineChars));
    for (size_t k = 0; k < have && k < MaxHelpLineChars; ++k)
      line += static_cast<char>(file[at + k] ^ HelpTextMask);
    cut |= have > MaxHelpLineChars;
    at += have;
    // Only the lines that can be shown are kept, plus the one that may be the last read.
    if (read.size() <= MaxHelpPageLines) read.push_back(std::move(line));
    else cut = true;
    if (len == 0) break;
  }
  if (!read.empty()) read.pop_back();  // the last line read is not shown
  if (read.size() > MaxHelpPageLines) {
    read.resize(MaxHelpPageLines);
    cut = true;
  }
  page.lines = std::move(read);
  return cut ? PageStatus::Truncated : PageStatus::Ok;
}

}  // namespace help

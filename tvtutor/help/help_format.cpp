#include "tvtutor/help/help_format.h"

#include <algorithm>

#include "platform/mazovia.h"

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

namespace {

bool IsDelimiter(char c) {
  switch (c) {
    case ' ': case '"': case '(': case ')': case ',': case '.':
    case '<': case '>': case '[': case ']': case '~':
      return true;
    default:
      return false;
  }
}

// The working copy W of the marking: the upper-cased first 100 characters of the line.
// A blank run (0x00 n) is two blanks in W, so that a keyword after an indentation stands
// between delimiters like any other, and its count byte can never be matched or taken for
// a mark; W keeps the line's length, so its positions are still the line's.
std::string MarkingCopy(std::string_view line) {
  std::string w(line.substr(0, std::min(line.size(), MarkedChars)));
  for (char& c : w) c = static_cast<char>(mazovia::UpperCase(static_cast<unsigned char>(c)));
  for (size_t k = 0; k < w.size(); ++k)
    if (line[k] == '\0') {
      w[k] = ' ';
      if (k + 1 < w.size()) w[++k] = ' ';
    }
  return w;
}

}  // namespace

size_t FindKeyword(std::string_view keyword, std::string_view text) {
  if (keyword.empty()) return 0;
  std::string copy;
  const bool added = text.empty() || text.front() != ' ';
  if (added) copy += ' ';
  copy += text;
  if (copy.back() != ' ') copy += ' ';
  const size_t at = copy.find(keyword);
  if (at == std::string::npos) return 0;
  // There is always a character on both sides: the blanks added at the ends.
  const size_t after = at + keyword.size();
  if (at == 0 || after >= copy.size()) return 0;
  if (!IsDelimiter(copy[at - 1]) || !IsDelimiter(copy[after])) return 0;
  return at + 1 - (added ? 1 : 0);
}

std::vector<MarkedLink> MarkLinks(const HelpIndex& index, std::string& line) {
  std::vector<MarkedLink> found;
  if (index.count == 0) return found;
  // The 100 characters searched are the line's own: the marks put between them do not
  // count, so a link never pushes text out of W and no closing mark is ever cut off (a
  // link that opened and never closed would draw the rest of the line as a link).
  std::string w = MarkingCopy(line);
  for (size_t i = 0; i < index.entries.size() && found.size() < MaxLineLinks; ++i) {
    const HelpEntry& e = index.entries[i];
    const size_t p = FindKeyword(e.keyword, w);
    if (p == 0) continue;
    const size_t start = p - 1, end = start + e.keyword.size();  // 0-based, end exclusive
    const size_t marks = static_cast<size_t>(std::count(w.begin(), w.begin() + start, '~'));
    if (marks % 2 == 0) {
      w.insert(end, 1, static_cast<char>(LinkMark));
      w.insert(start, 1, static_cast<char>(LinkMark));
      found.push_back({i, p});
    } else if (start > 0 && end < w.size() && w[start - 1] == '~' && w[end] == '~') {
      w[start - 1] = w[end] = static_cast<char>(LinkMark);
      found.push_back({i, p});
    }
  }

  // The line gets W's marks at W's places; marks of the line beyond W are gone.
  std::erase(line, '~');
  for (size_t k = 0; k < w.size(); ++k) {
    if (w[k] == '~' || w[k] == static_cast<char>(LinkMark))
      line.insert(std::min(k, line.size()), 1, w[k]);
  }
  // In the order of their places in the line (a stable sort keeps the finding order of
  // links at one place).
  std::stable_sort(found.begin(), found.end(),
                   [](const MarkedLink& a, const MarkedLink& b) { return a.position < b.position; });
  return found;
}

}  // namespace help

#include "tvtutor/engine/script_format.h"

#include <algorithm>

#include "platform/mazovia.h"

namespace engine {

void ScriptStore::Reset() {
  ScriptLines.clear();
  ScriptLineCount = 0;
  PageTable.fill(0);
  SectionCount = 0;
  SectionTable.clear();
  LabelCount = 0;
}

std::string_view ScriptStore::Line(unsigned n) const {
  if (n == 0 || n > ScriptLines.size()) return {};
  return ScriptLines[n - 1];
}

unsigned LabelPage(std::string_view line) {
  if (line.empty() || static_cast<uint8_t>(line[0]) != LabelMark) return 0;
  std::string rest(line.substr(1));
  if (size_t bang = rest.find('!'); bang != std::string::npos) rest.erase(bang, 1);
  unsigned value = 0;
  bool digits = false;
  for (char c : rest) {
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9') return 0;
    value = value * 10 + unsigned(c - '0');
    if (value > MaxPage) return 0;
    digits = true;
  }
  return digits ? value : 0;
}

std::string CompactArgument(std::string_view line) {
  std::string out;
  for (char c : ArgumentText(line))
    if (c != ' ' && c != '\t') out += c;
  return out;
}

size_t SplitArgument(std::string_view argument, char separator, std::span<std::string_view> out) {
  for (std::string_view& v : out) v = {};
  if (out.empty()) return 0;
  size_t held = 1;
  size_t k = 0;
  for (; k + 1 < out.size(); ++k) {
    size_t at = argument.find(separator);
    if (at == std::string_view::npos) break;
    out[k] = argument.substr(0, at);
    argument.remove_prefix(at + 1);
    ++held;
  }
  out[k] = argument;
  return held;
}

std::string_view ScriptStatusMessage(ScriptStatus status) {
  switch (status) {
    case ScriptStatus::Ok: return {};
    case ScriptStatus::BadSignature: return MZ("Wadliwa składnia pliku.");
    case ScriptStatus::Damaged: return MZ("Plik jest uszkodzony.");
  }
  return {};
}

std::string_view MissingScriptMessage() { return MZ("Brak pliku z danymi."); }

namespace {

uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

ScriptStatus Fail(ScriptStore& store, ScriptStatus status) {
  store.Reset();
  return status;
}

}  // namespace

ScriptStatus DecodeScript(std::span<const uint8_t> file, ScriptStore& store) {
  store.Reset();
  if (file.size() < ScriptSignature.size() ||
      !std::equal(ScriptSignature.begin(), ScriptSignature.end(), file.begin()))
    return ScriptStatus::BadSignature;
  size_t at = ScriptSignature.size();
  if (file.size() - at < 2) return Fail(store, ScriptStatus::Damaged);
  const size_t sections = U16(file, at);
  at += 2;
  if (sections > MaxSections || (file.size() - at) / 2 < sections)
    return Fail(store, ScriptStatus::Damaged);
  store.SectionCount = static_cast<uint16_t>(sections);
  store.SectionTable.reserve(sections);
  for (size_t k = 0; k < sections; ++k, at += 2) store.SectionTable.push_back(U16(file, at));

  std::string line;
  line.reserve(MaxLineBytes);
  uint8_t p = 0;
  size_t count = 0;
  size_t labels = 0;
  auto store_line = [&]() {
    store.ScriptLines.push_back(line);
    return ++count <= MaxScriptLines;
  };
  for (; at < file.size(); ++at) {
    p = static_cast<uint8_t>(p + 1);
    const uint8_t plain = UnscrambleByte(file[at], p);
    if (plain != LineTerminator) {
      if (line.size() < MaxLineBytes) line += static_cast<char>(plain);
      continue;
    }
    if (!line.empty() && static_cast<uint8_t>(line[0]) == LabelMark) {
      const unsigned page = LabelPage(line);
      if (page == 0 || ++labels > MaxScriptLines) return Fail(store, ScriptStatus::Damaged);
      store.PageTable[page] = static_cast<uint16_t>(count + 1);
    } else if (!store_line()) {
      return Fail(store, ScriptStatus::Damaged);
    }
    line.clear();
    p = 0;
  }
  // A last line without its terminator is stored as it is, never as a label.
  if (!line.empty() && !store_line()) return Fail(store, ScriptStatus::Damaged);
  if (count == 0) return Fail(store, ScriptStatus::Damaged);
  store.ScriptLineCount = static_cast<uint16_t>(count);
  store.LabelCount = static_cast<uint16_t>(labels);
  return ScriptStatus::Ok;
}

}  // namespace engine

#include "tvtutor/help/help.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/memory.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
HelpState g_help;

constexpr std::string_view kHelpFile = "TV.HYP";
constexpr uint32_t kHelpWindowMemory = 85000;

bool IsDelimiter(char c) {
  switch (c) {
    case ' ': case '"': case '(': case ')': case ',': case '.':
    case '<': case '>': case '[': case ']': case '~':
      return true;
    default:
      return false;
  }
}

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(mazovia::UpperCase(static_cast<unsigned char>(c)));
  return u;
}

struct FoundLink {
  int32_t pageOffset;
  size_t position;
};
}  // namespace

HelpState& Help() { return g_help; }
void ResetHelp() { g_help = HelpState{}; }

uint8_t HelpLinkTable::HitTest(int16_t x, int16_t y) const {
  for (int i = 1; i <= offsetCount; ++i) {
    const HelpLink& l = links[i];
    if (l.x1 < x && x < l.x2 && l.y1 < y && y < l.y2) return static_cast<uint8_t>(i);
  }
  return 0;
}

void LoadHelpIndex() {
  g_help.Index.Reset();
  std::vector<uint8_t> file;
  if (!platform::ReadDosFile(kHelpFile, file)) return;
  help::DecodeHelpIndex(file, g_help.Index);
}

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

void MarkHelpLinks(std::string& line) {
  const help::HelpIndex& index = g_help.Index;
  if (index.count == 0) return;
  // W holds the first 100 characters of the line and the marks put between them; a mark
  // that closes a keyword at the 100th character is kept, so that no link stays open.
  std::string w = Upper(std::string_view(line).substr(0, std::min(line.size(), kMarkedChars)));
  std::vector<FoundLink> found;
  for (const help::HelpEntry& e : index.entries) {
    if (found.size() >= kMaxLineLinks) break;
    const size_t p = FindKeyword(e.keyword, w);
    if (p == 0) continue;
    const size_t start = p - 1, end = start + e.keyword.size();  // 0-based, end exclusive
    const size_t marks = static_cast<size_t>(std::count(w.begin(), w.begin() + start, '~'));
    if (marks % 2 == 0) {
      w.insert(end, 1, static_cast<char>(kLinkMark));
      w.insert(start, 1, static_cast<char>(kLinkMark));
      found.push_back({e.pageOffset, p});
    } else if (start > 0 && end < w.size() && w[start - 1] == '~' && w[end] == '~') {
      w[start - 1] = w[end] = static_cast<char>(kLinkMark);
      found.push_back({e.pageOffset, p});
    }
  }

  std::erase(line, '~');
  for (size_t k = 0; k < w.size(); ++k) {
    if (w[k] == '~' || w[k] == static_cast<char>(kLinkMark))
      line.insert(std::min(k, line.size()), 1, w[k]);
  }

  HelpLinkTable& t = g_help.Links;
  for (size_t j = 1; j <= line.size(); ++j) {
    for (const FoundLink& f : found) {
      if (f.position != j || t.offsetCount >= kMaxPageLinks) continue;
      t.links[++t.offsetCount].pageOffset = f.pageOffset;
    }
  }
}

void ShowHelpPage(uint8_t n) {
  std::vector<uint8_t> file;
  if (!platform::ReadDosFile(kHelpFile, file)) {
    NoticeBox(MZ("Błąd odczytu pliku."), kHelpFile, true);
    return;
  }
  const int32_t offset = n >= 1 && n <= kMaxPageLinks ? g_help.Links.links[n].pageOffset : 0;
  help::HelpPage page;
  help::DecodeHelpPage(file, g_help.Index.HelpPageBase, offset, page);
  if (!WindowMemoryCheck(kHelpWindowMemory)) return;

  HideMouse();
  SaveArea(120, 100, 536, 350);
  ShowMouse();

  // Opening: three growing boxes, each with a rising tone, then the window itself.
  struct Step { int16_t x1, y1, x2, y2; unsigned hz; };
  constexpr Step kSteps[] = {
      {280, 190, 360, 240, 200}, {250, 170, 390, 260, 400}, {200, 130, 440, 300, 600}};
  for (const Step& s : kSteps) {
    DrawWindow(s.x1, s.y1, s.x2, s.y2, "", true);
    platform::Tone(s.hz);
    platform::Delay(50);
  }
  DrawWindow(120, 102, 520, 335, "POMOC KONTEKSTOWA", true);
  platform::NoTone();

  HideMouse();
  DrawButton(123, 105, 143, 126, 1, 13, 15, 6, "\xFE");
  const uint8_t close = Widgets().ButtonCount;
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  gfx::SetTextJustify(gfx::LeftText, gfx::TopText);
  const int16_t emphasis = Engine().EmphasisColour;
  for (size_t k = 0; k < page.lines.size(); ++k) {
    int colour = 0;
    gfx::MoveTo(140, 150 + 20 * static_cast<int>(k));
    for (char c : page.lines[k]) {
      if (c == '~') {
        colour = colour == 0 ? emphasis : 0;
        continue;
      }
      gfx::SetColour(colour);
      WriteText(std::string_view(&c, 1));
    }
  }
  ShowMouse();

  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& ev = Events();
    if (ev.EventIsKey) {
      if (ev.EventKey == key::Esc || ev.EventKey == key::Enter) break;
    } else if (ev.EventButton == 0 || ev.EventButton == 1) {
      if (TrackButtons(close, close, ev.EventX, ev.EventY) == close) break;
    }
  }
  HideMouse();
  RestoreArea();
  ShowMouse();
  if (Widgets().ButtonCount > 0) --Widgets().ButtonCount;
}

}  // namespace tvt

#include "tvtutor/help/help.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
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

// The index is at the file's start: the header and at most 500 entries of up to 260
// bytes; nothing after that is read for it, however large the file is.
constexpr size_t kIndexBytes = 43 + help::MaxHelpEntries * (1 + 255 + 4);
// A page: at most 20 lines kept and the one after them, 1 + 255 bytes each.
constexpr size_t kPageBytes = (help::MaxHelpPageLines + 2) * 256;

void LoadHelpIndex() {
  g_help.Index.Reset();
  std::vector<uint8_t> file;
  if (!platform::ReadDosFileRange(kHelpFile, 0, kIndexBytes, file)) return;
  help::DecodeHelpIndex(file, g_help.Index);
}

size_t FindKeyword(std::string_view keyword, std::string_view text) {
  return help::FindKeyword(keyword, text);
}

void MarkHelpLinks(std::string& line) {
  const help::HelpIndex& index = g_help.Index;
  if (index.count == 0) return;
  HelpLinkTable& t = g_help.Links;
  for (const help::MarkedLink& f : help::MarkLinks(index, line)) {
    if (t.offsetCount >= kMaxPageLinks) break;
    t.links[++t.offsetCount].pageOffset = index.entries[f.entry].pageOffset;
  }
}

void ShowHelpPage(uint8_t n, int16_t emphasisColour) {
  const KeepTextState program(true);
  const int32_t offset = n >= 1 && n <= kMaxPageLinks ? g_help.Links.links[n].pageOffset : 0;
  const int64_t start = int64_t(g_help.Index.HelpPageBase) + offset;
  // Only the page's own bytes are read.
  std::vector<uint8_t> file;
  if (!platform::ReadDosFileRange(kHelpFile, start < 0 ? 0 : uint64_t(start), start < 0 ? 0 : kPageBytes,
                                  file)) {
    NoticeBox(MZ("Błąd odczytu pliku."), kHelpFile, true);
    return;
  }
  help::HelpPage page;
  help::DecodeHelpPage(file, 0, 0, page);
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
  const int16_t emphasis = emphasisColour;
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

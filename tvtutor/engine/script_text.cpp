#include "tvtutor/engine/script_text.h"

#include <algorithm>
#include <string>

#include "platform/graph.h"
#include "platform/platform.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/text.h"

namespace tvt {

namespace {
constexpr char kSwitchMark = '~';
constexpr char kLink = static_cast<char>(kLinkMark);

// 0x00 n becomes n blanks (n above 100 counts as 100; a 0x00 at the very end as 0).
std::string ExpandBlankRuns(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\0') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) break;
    out.append(std::min<uint8_t>(static_cast<uint8_t>(line[++i]), kMaxBlankRun), ' ');
  }
  return out;
}

// Follows the marks of a line: the running colour and the rectangles of its links.
struct MarkState {
  int16_t ink, emphasis;
  int16_t colour;
  int16_t y;

  // True when b is a mark (and so not written); cx is the x of the next character.
  bool Take(char b, int cx) {
    if (b == kSwitchMark) {
      colour = colour == ink ? emphasis : ink;
      return true;
    }
    if (b != kLink) return false;
    HelpLinkTable& t = Help().Links;
    if (colour == ink) {
      colour = kLinkColour;
      if (t.rectCount < kMaxPageLinks) {
        HelpLink& l = t.links[++t.rectCount];
        l.x1 = static_cast<int16_t>(cx - 3);
        l.y1 = y;
      }
    } else {
      colour = ink;
      if (t.rectCount > 0) {
        HelpLink& l = t.links[t.rectCount];
        l.x2 = static_cast<int16_t>(cx - 1);
        l.y2 = static_cast<int16_t>(y + 14);
      }
    }
    return true;
  }
};
}  // namespace

void WriteScriptText(int16_t x, int16_t y, std::string_view text) {
  std::string line(text);
  const EngineState& e = Engine();
  if (e.HelpLinksActive) MarkHelpLinks(line);

  ProgramSettings& settings = Shell().Settings;
  const bool largeFont = settings.LargeFont;
  if (gfx::State().font != gfx::DefaultFont) settings.LargeFont = false;
  line = ExpandBlankRuns(line);

  MarkState m{e.InkColour, e.EmphasisColour, e.InkColour, y};
  int cx = x;
  if (settings.TextSpeed >= 13) {
    std::string layers[3];  // ink, emphasis, link
    for (char b : line) {
      if (m.Take(b, cx)) continue;
      const int mine = m.colour == m.ink ? 0 : m.colour == m.emphasis ? 1 : 2;
      for (int k = 0; k < 3; ++k)
        if (layers[k].size() < kLayerChars) layers[k] += k == mine ? b : ' ';
      cx += 8;
    }
    const uint8_t colours[3] = {static_cast<uint8_t>(e.InkColour),
                                static_cast<uint8_t>(e.EmphasisColour), kLinkColour};
    HideMouse();
    for (int k = 0; k < 3; ++k) {
      if (settings.LargeFont) {
        if (!layers[k].empty()) DrawBitmapText(x, y, colours[k], layers[k]);
      } else {
        gfx::SetColour(colours[k]);
        WriteTextXY(x, y, layers[k]);
      }
    }
    ShowMouse();
  } else {
    const uint32_t pause = 60 - 5 * settings.TextSpeed;
    gfx::SetColour(e.InkColour);
    gfx::MoveTo(x, y);
    for (char b : line) {
      if (!m.Take(b, cx)) {
        HideMouse();
        if (settings.LargeFont) {
          DrawBitmapText(static_cast<int16_t>(gfx::GetX()), static_cast<int16_t>(gfx::GetY()),
                         static_cast<uint8_t>(m.colour), std::string_view(&b, 1));
          gfx::MoveRel(8, 0);
        } else {
          gfx::SetColour(m.colour);
          WriteText(std::string_view(&b, 1));
        }
        cx += 8;
        ShowMouse();
      }
      if (static_cast<uint8_t>(b) > 32 && pause > 0) platform::Delay(pause);
    }
  }
  settings.LargeFont = largeFont;
}

}  // namespace tvt

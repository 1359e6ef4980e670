#include "tvtutor/engine/statistics.h"

#include <algorithm>

#include "platform/graph.h"
#include "platform/keys.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/memory.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
constexpr int16_t kFullBar = 230;

void DrawChart() {
  const TestState& t = Tests();
  FastLine(299, 103, 299, 391, 15);
  for (int i = 2; i <= static_cast<int>(engine::TopicCount); ++i) {
    const std::string_view name = engine::TopicTable[i - 1].name;
    gfx::SetColour(t.TopicDone[i] ? 0 : 15);
    WriteTextXY(static_cast<int16_t>(280 - gfx::TextWidth(name)), static_cast<int16_t>(14 * i + 77),
                name);
    gfx::SetFillStyle(gfx::SolidFill, 4);
    const int len = BarLength(t.TopicStats[i].Right, t.TopicStats[i].Asked);
    gfx::Bar(300, 14 * i + 75, 300 + len, 14 * i + 83);
  }
  gfx::SetLineStyle(gfx::DottedLn, 0, gfx::NormWidth);
  gfx::SetColour(15);
  for (int x : {356, 414, 472}) gfx::Line(x, 103, x, 391);
  gfx::SetLineStyle(gfx::SolidLn, 0, gfx::NormWidth);
  FastLine(530, 103, 530, 391, 15);
  ShowMouse();
}

void Reset() {
  ClearTopicStats();
  HideMouse();
  gfx::SetFillStyle(gfx::SolidFill, 7);
  gfx::Bar(295, 102, 532, 392);
  DrawChart();
}
}  // namespace

int16_t BarLength(uint16_t right, uint16_t asked) {
  if (asked == 0) return 0;
  // 32 bits hold 65535 * 230; more right answers than questions still fill only the bar.
  const uint32_t len = uint32_t{right} * kFullBar / asked;
  return static_cast<int16_t>(std::min<uint32_t>(len, kFullBar));
}

void StatisticsChart(bool fromMenu) {
  if (!WindowMemoryCheck(kChartMemory)) return;
  const KeepTextState program(true);
  if (fromMenu) {
    HideMouse();
    SaveBand(60, 420);
    ShowMouse();
  }
  DrawWindow(100, 70, 540, 405, "STATYSTYKA - procent dobrych odpowiedzi", true);
  HideMouse();
  DrawButton(103, 73, 123, 94, 1, 13, 15, 6, "\xFE");
  if (fromMenu) DrawButton(515, 73, 537, 94, 1, 13, 15, 6, "\xF0");
  DrawChart();

  WidgetState& w = Widgets();
  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& ev = Events();
    if (ev.EventIsKey) {
      if (ev.EventKey == key::Esc || ev.EventKey == key::Enter) break;
      if (ev.EventKey == key::AltK && fromMenu) Reset();
      continue;
    }
    if (ev.EventButton != 0 && ev.EventButton != 1) continue;
    if (fromMenu) {
      const uint8_t b = TrackButtons(static_cast<uint8_t>(w.ButtonCount - 1), w.ButtonCount,
                                     ev.EventX, ev.EventY);
      if (b == w.ButtonCount) Reset();
      else if (b != 0) break;
    } else if (TrackButtons(w.ButtonCount, w.ButtonCount, ev.EventX, ev.EventY) != 0) {
      break;
    }
  }

  if (fromMenu) {
    HideMouse();
    RestoreBand(60);
    ShowMouse();
    --w.ButtonCount;
  }
  --w.ButtonCount;
}

}  // namespace tvt

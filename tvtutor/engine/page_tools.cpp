#include "tvtutor/engine/page_tools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graph.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/fast.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
const HotArea* AreaRecord(uint8_t n) {
  const PictureState& ps = Pictures();
  if (n < 1 || n > ps.HotAreaCount || n >= ps.HotAreaTable.size()) return nullptr;
  return &ps.HotAreaTable[n];
}

int16_t S16(int v) { return static_cast<int16_t>(v); }

// Runs on the clock tick while a blanking is pending.
void BlankingTick() {
  EngineState& e = Engine();
  if (e.BlankCounter < e.BlankLimit) {
    ++e.BlankCounter;
    return;
  }
  platform::SetDisplay(true);
  e.BlankPending = false;
  platform::SetTickHandler(e.BlankPreviousHandler);
}
}  // namespace

void ShowBalloon(uint8_t n) {
  const HotArea* a = AreaRecord(n);
  if (!a) return;
  const int cx = a->AreaX1 + (a->AreaX2 - a->AreaX1) / 2;
  const int cy = a->AreaY1 + (a->AreaY2 - a->AreaY1) / 2;
  HideMouse();
  // The saved block ends before the byte boundary at or below its right edge, and a balloon
  // right of the point reaches column 638: save the rows to the screen's edge.
  SaveArea(1, S16(cy), 640, S16(cy + 102));

  const int s = cx + 230 > 638 ? -1 : 1;
  const int bx1 = s < 0 ? cx - 230 : cx + 30;
  const int bx2 = s < 0 ? cx - 30 : cx + 230;
  DrawFrame(S16(bx1), S16(cy + 20), S16(bx2), S16(cy + 100), 0, 15);
  // The tail: two white strokes open the outline, two black sides meet at the centre.
  FastLine(S16(cx + 30 * s), S16(cy + 20), S16(cx + 40 * s), S16(cy + 20), 15);
  FastLine(S16(cx + 30 * s), S16(cy + 20), S16(cx + 30 * s), S16(cy + 30), 15);
  FastLine(S16(cx + 40 * s), S16(cy + 20), S16(cx), S16(cy), 0);
  FastLine(S16(cx + 30 * s), S16(cy + 30), S16(cx), S16(cy), 0);
  gfx::SetColour(15);
  for (int i = 3; i <= 30; ++i) gfx::Line(cx + s * (i + 1), cy + i, cx + s * (2 * i - 2), cy + i);
  constexpr int kBoxes[4][2] = {{20, 60}, {40, 75}, {60, 85}, {80, 95}};
  for (int k = 0; k < 4; ++k)
    CentreText(S16(bx1), S16(cy + kBoxes[k][0]), S16(bx2), S16(cy + kBoxes[k][1]), 0, a->Line(k));
  ShowMouse();

  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& ev = Events();
    if (ev.EventIsKey) break;
    if (ev.EventX < a->AreaX1 || ev.EventX > a->AreaX2 || ev.EventY < a->AreaY1 ||
        ev.EventY > a->AreaY2)
      break;
  }
  HideMouse();
  RestoreArea();
  ShowMouse();
}

void RecolourArea(uint8_t n, uint8_t from, uint8_t to) {
  if (platform::LargestFreeBlock() < kRecolourMemory) {
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    return;
  }
  const HotArea* a = AreaRecord(n);
  if (!a) return;
  const platform::Screen& scr = platform::TheScreen();
  const int x1 = std::max<int>(a->AreaX1, 0), x2 = std::min<int>(a->AreaX2, scr.width - 1);
  const int y1 = std::max<int>(a->AreaY1, 0), y2 = std::min<int>(a->AreaY2, scr.height - 1);
  HideMouse();
  // Every match is found before any pixel changes, whatever the size of the area.
  std::vector<Point> work;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if ((platform::LoadPixel(scr, x, y) & 15) == from) work.push_back({S16(x), S16(y)});
  for (auto [x, y] : work) FastPutPixel(x, y, to);
  ShowMouse();
}

uint16_t PreviousSection(uint16_t p) {
  const engine::ScriptStore& st = Engine().Script;
  if (st.SectionTable.empty() || p == 1) return 0;
  for (size_t k = st.SectionTable.size(); k-- > 0;)
    if (st.SectionTable[k] < p) return st.SectionTable[k];
  return 0;
}

uint16_t SectionSlider(uint16_t p) {
  const std::vector<uint16_t>& table = Engine().Script.SectionTable;
  const size_t count = table.size();
  if (count < 2) {
    Beep();
    return p;
  }
  HideMouse();
  const size_t bytes = gfx::ImageSize(620, 2, 637, 427);
  std::vector<uint8_t> saved(bytes);
  gfx::GetImage(620, 2, 637, 427, saved.data(), saved.size());
  DrawFrame(620, 2, 637, 427, 0, 15);
  size_t k = 1;  // a page before the first section shows the thumb at the top
  for (size_t i = count; i >= 1; --i)
    if (p >= table[i - 1]) {
      k = i;
      break;
    }
  const double f = static_cast<double>(k - 1) / static_cast<double>(count - 1);
  const int t = static_cast<int>(std::lround(f * 400));
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Bar(622, t + 4, 635, t + 25);
  ShowMouse();

  do WaitEvent(WaitAny);
  while (Events().EventIsKey);
  const EventGlobals& ev = Events();
  if (620 < ev.EventX && ev.EventX < 637 && 2 < ev.EventY && ev.EventY < 427) {
    const double r = (ev.EventY - 2) / 424.0 * static_cast<double>(count - 1);
    const size_t i = std::min(static_cast<size_t>(std::lround(r)), count - 1);
    p = table[i];
  }
  HideMouse();
  gfx::PutImage(620, 2, saved.data(), saved.size(), gfx::CopyPut);
  ShowMouse();
  return p;
}

void BlankDisplayFor(uint16_t s) {
  EngineState& e = Engine();
  e.BlankLimit = static_cast<uint16_t>(18u * s);
  e.BlankCounter = 0;
  if (!e.BlankPending) {
    // Nothing else of the program hooks the tick, so the handler to put back is none.
    e.BlankPreviousHandler = nullptr;
    e.BlankPending = true;
    platform::SetTickHandler(BlankingTick);
  }
  platform::SetDisplay(false);
}

bool DrawPicture(std::string_view fileName) {
  const EngineState& e = Engine();
  return DrawPictureAt(fileName, e.PenX, e.PenY, e.InkColour);
}

}  // namespace tvt

#include "tvtutor/toolkit/events.h"

#include "platform/platform.h"

namespace tvt {

namespace {
EventGlobals g_events;
PointerGlobals g_pointer;
}  // namespace

EventGlobals& Events() { return g_events; }
PointerGlobals& Pointer() { return g_pointer; }

void ResetEvents() {
  g_events = EventGlobals{};
  g_pointer = PointerGlobals{};
  platform::SetPointerVisible(false);
}

// Rows: 0 | 1-4 | 5 | 6-7 | 8 | 9-11 | 12-14 | 15 — a white-outlined black hand.
const uint16_t HandPointer[32] = {
    // screen mask
    0xF3FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE1FF, 0xE049, 0xE000, 0xE000,
    0x8000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x8001,
    // pointer mask
    0x0C00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13B6, 0x1249, 0x1249,
    0x7249, 0x9001, 0x9001, 0x9001, 0x8001, 0x8001, 0x8001, 0x7FFE,
};

void InitMouse() {
  // The driver reset: pointer hidden one level below visible, at the screen's centre.
  g_pointer.hideLevel = -1;
  platform::SetPointerVisible(false);
  const platform::Screen& s = platform::TheScreen();
  platform::SetPointerPosition(s.width / 2, s.height / 2);
}

void ShowMouse() {
  if (g_pointer.hideLevel < 0) ++g_pointer.hideLevel;
  platform::SetPointerVisible(g_pointer.hideLevel == 0);
}

void HideMouse() {
  --g_pointer.hideLevel;
  platform::SetPointerVisible(false);
}

void ReadMouse(MouseState& state) {
  platform::PointerState p = platform::QueryPointer();
  state.Buttons = p.buttons;
  state.X = static_cast<int16_t>(p.x);
  state.Y = static_cast<int16_t>(p.y);
  state.Left = p.buttons & 1;
  state.Right = p.buttons & 2;
  state.Middle = p.buttons & 4;
}

void SetPointerShape(int hotX, int hotY, const uint16_t shape[32]) {
  platform::SetPointerShape(hotX, hotY, shape);
}

namespace {
// The second pointer query of a pointer event: position, and the button by the order
// left, right, middle, each later test overriding (left and right together give right).
void FillPointerEvent() {
  MouseState m;
  ReadMouse(m);
  g_events.EventX = m.X;
  g_events.EventY = m.Y;
  if (m.Left) g_events.EventButton = 0;
  if (m.Right) g_events.EventButton = 1;
  if (m.Middle) g_events.EventButton = 2;
}
}  // namespace

void WaitEvent(WaitMode mode) {
  g_events.EventX = 0;
  g_events.EventY = 0;
  g_events.EventButton = 3;
  g_events.EventKey = 0;

  if (mode == WaitPointer) {
    // Keys pressed meanwhile stay in the keyboard buffer for the next WaitAny.
    for (;;) {
      MouseState m;
      ReadMouse(m);
      if (m.Buttons != 0) break;
      platform::WaitInput(true);
    }
    FillPointerEvent();
    return;
  }

  for (;;) {
    bool haveKey = false;
    uint16_t code = 0;
    if (platform::KeyPressed()) {
      code = platform::ReadKey();
      haveKey = true;
    }
    MouseState m;
    ReadMouse(m);
    if (m.Buttons != 0) {
      // A key read in the same pass is lost: the event is the pointer press.
      g_events.EventIsKey = false;
      FillPointerEvent();
      return;
    }
    if (haveKey) {
      g_events.EventKey = code;
      g_events.EventIsKey = true;
      return;
    }
    platform::WaitInput();
  }
}

}  // namespace tvt

// Input events: the one input primitive of TVTUTOR. Every screen waits with WaitEvent and
// then reads the event globals; the pointer helpers keep the pointer out of the way of
// drawing (HideMouse/ShowMouse nest) and button tracking queries it directly (ReadMouse).
#pragma once
#include <cstdint>

namespace tvt {

enum WaitMode : uint8_t { WaitPointer = 0, WaitAny = 2 };

// Filled by WaitEvent only.
struct EventGlobals {
  int16_t EventX = 0;
  int16_t EventY = 0;
  uint8_t EventButton = 3;    // 0 left, 1 right, 2 middle, 3 none
  uint16_t EventKey = 0;      // scan code << 8 | character
  bool EventIsKey = false;
};

struct MouseState {
  uint16_t Buttons = 0;       // bit 0 left, bit 1 right, bit 2 middle
  int16_t X = 0;
  int16_t Y = 0;
  bool Left = false, Right = false, Middle = false;
};

struct PointerGlobals {
  int hideLevel = -1;         // visible only at 0; InitMouse leaves it one below
};

EventGlobals& Events();
PointerGlobals& Pointer();
void ResetEvents();

// 16 screen-mask words, then 16 pointer-mask words; hot spot (3, 0).
extern const uint16_t HandPointer[32];

void InitMouse();
void ShowMouse();
void HideMouse();
void ReadMouse(MouseState& state);
void SetPointerShape(int hotX, int hotY, const uint16_t shape[32]);
void WaitEvent(WaitMode mode);

}  // namespace tvt

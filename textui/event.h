// Input events of the windowing layer. Keys carry the PC's 16-bit codes (scan code high,
// character low; see platform/keys.h); pointer positions are screen cells.
#pragma once
#include <cstdint>

namespace textui {

enum class EvKind : uint8_t { None, Key, MouseDown, MouseUp, MouseMove, Command, Resize };

struct Event {
  EvKind kind = EvKind::None;
  uint16_t key = 0;        // Key
  int x = 0, y = 0;        // pointer events: screen cell
  uint8_t buttons = 0;     // bit 0 left, bit 1 right, bit 2 middle (buttons held)
  bool twice = false;      // MouseDown: a double click
  uint16_t command = 0;    // Command
  void Clear() { kind = EvKind::None; }
};

inline uint8_t KeyChar(uint16_t k) { return static_cast<uint8_t>(k & 0xFF); }
inline uint8_t KeyScan(uint16_t k) { return static_cast<uint8_t>(k >> 8); }

// The letter ('A'..'Z', '0'..'9') of an Alt key code, 0 if the key is no Alt key.
uint8_t AltKeyLetter(uint16_t key);

// Command numbers the layer itself knows.
namespace cm {
constexpr uint16_t Quit = 1, Menu = 3, OK = 10, Cancel = 11, Yes = 12, No = 13;
constexpr uint16_t Close = 4;
}  // namespace cm

}  // namespace textui

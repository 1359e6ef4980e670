// BIOS-style key codes: scan code in the high byte, character in the low byte.
#pragma once
#include <cstdint>

namespace key {
constexpr uint16_t Esc = 0x011B, Enter = 0x1C0D, Tab = 0x0F09, ShiftTab = 0x0F00,
                   Backspace = 0x0E08, Space = 0x3920;
constexpr uint16_t Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00;
constexpr uint16_t PgUp = 0x4900, PgDn = 0x5100, Home = 0x4700, End = 0x4F00,
                   Insert = 0x5200, Delete = 0x5300;
constexpr uint16_t CtrlLeft = 0x7300, CtrlRight = 0x7400, CtrlPgUp = 0x8400,
                   CtrlPgDn = 0x7600, CtrlHome = 0x7700, CtrlEnd = 0x7500;
constexpr uint16_t KpMinus = 0x4A2D, KpPlus = 0x4E2B, KpStar = 0x372A, KpEnter = 0xE00D;
constexpr uint16_t F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
                   F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
constexpr uint16_t AltI = 0x1700, AltD = 0x2000, AltK = 0x2500, AltX = 0x2D00,
                   AltZ = 0x2C00;
constexpr uint16_t Alt1 = 0x7800, Alt2 = 0x7900, Alt3 = 0x7A00, Alt4 = 0x7B00;
}  // namespace key

namespace platform {
// Alt+letter for 'a'..'z' (0 for other characters), the PC's scan code in the high byte.
uint16_t AltLetterCode(char letter);
// A key name of the input script ("Esc", "Alt+D", "F1", "KpPlus", "Ctrl+PgDn", "0x1C0D")
// to its code; 0 for an unknown name.
uint16_t KeyCodeByName(const char* name);
// The code of a typed character (an ASCII letter gets its scan code; other bytes 0 as scan).
uint16_t KeyCodeForChar(unsigned char c);
}  // namespace platform

#include "platform/keys.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Scan codes of the letter keys a..z on a PC keyboard.
constexpr uint8_t kLetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // a..m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // n..z
};
// Scan codes of the printable ASCII characters 0x20..0x7E on a US layout.
constexpr uint8_t kCharScan[95] = {
    //  sp    !     "     #     $     %     &     '     (     )     *     +     ,     -     .     /
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    //  0     1     2     3     4     5     6     7     8     9     :     ;     <     =     >     ?
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    //  @     A..O
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    //  P..Z                                                          [     \     ]     ^     _
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    //  `     a..o
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    //  p..z                                                          {     |     }     ~
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};
static_assert(sizeof(kCharScan) == 95);

struct NamedKey { const char* name; uint16_t code; };
// Names of the input script, compared without regard to case.
constexpr NamedKey kNamed[] = {
    {"Esc", key::Esc},         {"Enter", key::Enter},       {"Tab", key::Tab},
    {"Shift+Tab", key::ShiftTab}, {"Backspace", key::Backspace}, {"Space", key::Space},
    {"Up", key::Up},           {"Down", key::Down},         {"Left", key::Left},
    {"Right", key::Right},     {"PgUp", key::PgUp},         {"PgDn", key::PgDn},
    {"Home", key::Home},       {"End", key::End},           {"Insert", key::Insert},
    {"Delete", key::Delete},   {"Ctrl+Left", key::CtrlLeft}, {"Ctrl+Right", key::CtrlRight},
    {"Ctrl+PgUp", key::CtrlPgUp}, {"Ctrl+PgDn", key::CtrlPgDn}, {"Ctrl+Home", key::CtrlHome},
    {"Ctrl+End", key::CtrlEnd}, {"KpMinus", key::KpMinus},  {"KpPlus", key::KpPlus},
    // The keypad's Enter gives the programs the code of the main Enter (the graphics
    // window does the same).
    {"KpStar", key::KpStar},   {"KpEnter", key::Enter},
    {"F1", key::F1}, {"F2", key::F2}, {"F3", key::F3}, {"F4", key::F4}, {"F5", key::F5},
    {"F6", key::F6}, {"F7", key::F7}, {"F8", key::F8}, {"F9", key::F9}, {"F10", key::F10},
    {"Alt+1", key::Alt1}, {"Alt+2", key::Alt2}, {"Alt+3", key::Alt3}, {"Alt+4", key::Alt4},
    {"Alt+5", 0x7C00}, {"Alt+6", 0x7D00}, {"Alt+7", 0x7E00}, {"Alt+8", 0x7F00},
    {"Alt+9", 0x8000}, {"Alt+0", 0x8100},
    {"Alt+F1", 0x6800}, {"Alt+F2", 0x6900}, {"Alt+F3", 0x6A00}, {"Alt+F4", 0x6B00},
    {"Ctrl+F1", 0x5E00}, {"Shift+F1", 0x5400},
};

bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

bool HasPrefix(const char* s, const char* prefix) {
  for (; *prefix; ++s, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*s)) != std::tolower(static_cast<unsigned char>(*prefix)))
      return false;
  return true;
}
}  // namespace

uint16_t AltLetterCode(char letter) {
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (c < 'a' || c > 'z') return 0;
  return static_cast<uint16_t>(kLetterScan[c - 'a'] << 8);
}

uint16_t KeyCodeForChar(unsigned char c) {
  if (c == '\r' || c == '\n') return key::Enter;
  if (c == '\t') return key::Tab;
  if (c == 27) return key::Esc;
  if (c == 8) return key::Backspace;
  if (c >= 0x20 && c <= 0x7E) return static_cast<uint16_t>((kCharScan[c - 0x20] << 8) | c);
  if (c >= 1 && c <= 26) return static_cast<uint16_t>((kLetterScan[c - 1] << 8) | c);  // Ctrl+letter
  return c;
}

uint16_t KeyCodeByName(const char* name) {
  if (!name || !*name) return 0;
  if (name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    char* end = nullptr;
    unsigned long v = std::strtoul(name + 2, &end, 16);
    return (end && *end == '\0' && v <= 0xFFFF) ? static_cast<uint16_t>(v) : 0;
  }
  for (const NamedKey& k : kNamed)
    if (SameName(k.name, name)) return k.code;
  if (HasPrefix(name, "Alt+") && name[4] && !name[5]) return AltLetterCode(name[4]);
  if (HasPrefix(name, "Ctrl+") && name[5] && !name[6]) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[5])));
    if (c >= 'a' && c <= 'z') return KeyCodeForChar(static_cast<unsigned char>(c - 'a' + 1));
  }
  if (name[0] && !name[1]) return KeyCodeForChar(static_cast<unsigned char>(name[0]));
  return 0;
}

}  // namespace platform

#include "platform/web_keys.h"

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Codes of a key alone, with Shift, with Ctrl and with Alt (0: the combination gives
// nothing); the rows of the window backend's table, named as the browser names the keys.
struct NamedKey {
  std::string_view name;
  uint16_t plain, shift, ctrl, alt;
};

// By `code`: the keypad's own keys, recognised by where they sit.
constexpr NamedKey kByCode[] = {
    //  code              plain   shift   ctrl    alt
    {"NumpadEnter",     0x1C0D, 0x1C0D, 0x1C0A, 0xA600},
    {"NumpadAdd",       0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {"NumpadSubtract",  0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {"NumpadMultiply",  0x372A, 0x372A, 0x9600, 0x3700},
    {"NumpadDivide",    0x352F, 0x352F, 0x9500, 0xA400},
};
static_assert(sizeof(kByCode) / sizeof(kByCode[0]) == 5);

// By `key`: the keys without a character. With Num Lock off the keypad's digits arrive
// here under the names of the movement keys; its 5 is "Clear".
constexpr NamedKey kByKey[] = {
    //  key               plain   shift   ctrl    alt
    {"Escape",          0x011B, 0x011B, 0x011B, 0x0100},
    {"Enter",           0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {"Tab",             0x0F09, 0x0F00, 0x9400, 0xA500},
    {"Backspace",       0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"ArrowUp",         0x4800, 0x4800, 0x8D00, 0x9800},
    {"ArrowDown",       0x5000, 0x5000, 0x9100, 0xA000},
    {"ArrowLeft",       0x4B00, 0x4B00, 0x7300, 0x9B00},
    {"ArrowRight",      0x4D00, 0x4D00, 0x7400, 0x9D00},
    {"PageUp",          0x4900, 0x4900, 0x8400, 0x9900},
    {"PageDown",        0x5100, 0x5100, 0x7600, 0xA100},
    {"Home",            0x4700, 0x4700, 0x7700, 0x9700},
    {"End",             0x4F00, 0x4F00, 0x7500, 0x9F00},
    {"Insert",          0x5200, 0x5200, 0x9200, 0xA200},
    {"Delete",          0x5300, 0x5300, 0x9300, 0xA300},
    {"Clear",           0x4C00, 0x4C00, 0x4C00, 0x4C00},
    {"F1",              0x3B00, 0x5400, 0x5E00, 0x6800},
    {"F2",              0x3C00, 0x5500, 0x5F00, 0x6900},
    {"F3",              0x3D00, 0x5600, 0x6000, 0x6A00},
    {"F4",              0x3E00, 0x5700, 0x6100, 0x6B00},
    {"F5",              0x3F00, 0x5800, 0x6200, 0x6C00},
    {"F6",              0x4000, 0x5900, 0x6300, 0x6D00},
    {"F7",              0x4100, 0x5A00, 0x6400, 0x6E00},
    {"F8",              0x4200, 0x5B00, 0x6500, 0x6F00},
    {"F9",              0x4300, 0x5C00, 0x6600, 0x7000},
    {"F10",             0x4400, 0x5D00, 0x6700, 0x7100},
    {"F11",             0x8500, 0x8700, 0x8900, 0x8B00},
    {"F12",             0x8600, 0x8800, 0x8A00, 0x8C00},
};
static_assert(sizeof(kByKey) / sizeof(kByKey[0]) == 27);

uint16_t Pick(const NamedKey& k, const WebKeyEvent& e) {
  return e.alt ? k.alt : e.ctrl ? k.ctrl : e.shift ? k.shift : k.plain;
}

// "KeyA".."KeyZ" to 'a'..'z'; 0 otherwise.
char LetterOf(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  return 0;
}

// Alt with the top row: Alt+1 .. Alt+9, Alt+0, Alt+-, Alt+=.
uint16_t AltTopRow(std::string_view code) {
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '1' && code[5] <= '9')
    return static_cast<uint16_t>(0x7800 + ((code[5] - '1') << 8));
  if (code == "Digit0") return 0x8100;
  if (code == "Minus") return 0x8200;
  if (code == "Equal") return 0x8300;
  return 0;
}

}  // namespace

uint16_t WebKeyCode(const WebKeyEvent& e) {
  for (const NamedKey& k : kByCode)
    if (k.name == e.code) return Pick(k, e);
  for (const NamedKey& k : kByKey)
    if (k.name == e.key) return Pick(k, e);
  if (e.alt) {
    if (char c = LetterOf(e.code)) return AltLetterCode(c);
    return AltTopRow(e.code);
  }
  if (e.ctrl) {
    if (char c = LetterOf(e.code)) return KeyCodeForChar(static_cast<unsigned char>(c - 'a' + 1));
    return 0;
  }
  // A key that types: its `key` is that one character ("Shift", "Dead" and the like are
  // longer names and give nothing).
  if (e.key.empty()) return 0;
  size_t i = 0;
  const char32_t c = mazovia::DecodeUtf8(e.key, i);
  if (i != e.key.size()) return 0;
  return KeyCodeForUnicode(c);
}

}  // namespace platform

// The browser's keydown events give the codes the window backend gives for the same keys.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/web_keys.h"

namespace platform {
namespace {

struct Case {
  const char* key;
  const char* code;
  bool shift, ctrl, alt;
  uint16_t want;
};

// key, code, Shift, Ctrl, Alt: the code. Layout-dependent names in `key`, places in `code`.
constexpr Case kCases[] = {
    {"Escape",     "Escape",        0, 0, 0, key::Esc},
    {"Enter",      "Enter",         0, 0, 0, key::Enter},
    {"Enter",      "NumpadEnter",   0, 0, 0, key::Enter},    // the keypad's Enter: the main one's code
    {"Enter",      "Enter",         0, 1, 0, 0x1C0A},
    {"Tab",        "Tab",           0, 0, 0, key::Tab},
    {"Tab",        "Tab",           1, 0, 0, key::ShiftTab},
    {"ArrowUp",    "ArrowUp",       0, 0, 0, key::Up},
    {"ArrowLeft",  "ArrowLeft",     0, 1, 0, key::CtrlLeft},
    {"PageDown",   "PageDown",      0, 1, 0, key::CtrlPgDn},
    {"PageUp",     "PageUp",        0, 0, 0, key::PgUp},
    {"End",        "Numpad1",       0, 0, 0, key::End},      // keypad, Num Lock off
    {"Clear",      "Numpad5",       0, 0, 0, 0x4C00},
    {"1",          "Numpad1",       0, 0, 0, 0x0231},        // Num Lock on: the digit typed
    {"+",          "NumpadAdd",     0, 0, 0, key::KpPlus},
    {"-",          "NumpadSubtract",0, 0, 0, key::KpMinus},
    {"*",          "NumpadMultiply",0, 0, 0, key::KpStar},
    {"F1",         "F1",            0, 0, 0, key::F1},
    {"F10",        "F10",           1, 0, 0, 0x5D00},
    {"F12",        "F12",           0, 0, 1, 0x8C00},
    {"d",          "KeyD",          0, 0, 1, key::AltD},
    {"D",          "KeyD",          1, 0, 1, key::AltD},     // Shift changes nothing with Alt
    {"ð",          "KeyD",          0, 0, 1, key::AltD},     // a layout's Alt letter: by place
    {"1",          "Digit1",        0, 0, 1, key::Alt1},
    {"4",          "Digit4",        0, 0, 1, key::Alt4},
    {"0",          "Digit0",        0, 0, 1, 0x8100},
    {"c",          "KeyC",          0, 1, 0, 0x2E03},        // Ctrl+C: the control character
    {"a",          "KeyA",          0, 0, 0, 0x1E61},
    {"A",          "KeyA",          1, 0, 0, 0x1E41},
    {" ",          "Space",         0, 0, 0, key::Space},
    {"ą",          "KeyA",          0, 0, 0, 0x0086},        // AltGr+A on a Polish layout: Mazovia
    {"Ż",          "KeyZ",          1, 0, 0, 0x00A1},
    {"Shift",      "ShiftLeft",     1, 0, 0, 0},             // modifiers alone give nothing
    {"Alt",        "AltLeft",       0, 0, 1, 0},
    {"Dead",       "BracketLeft",   0, 0, 0, 0},             // a dead key waits for its letter
    {"€",          "KeyE",          0, 0, 0, 0},             // outside the code page
    {"",           "",              0, 0, 0, 0},
};

TEST(WebKeys, GiveTheWindowBackendsCodes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("key '") + c.key + "' code " + c.code);
    const WebKeyEvent e{c.key, c.code, c.shift, c.ctrl, c.alt};
    EXPECT_EQ(WebKeyCode(e), c.want);
  }
}

}  // namespace
}  // namespace platform

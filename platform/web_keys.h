// The browser's keyboard events as the programs' 16-bit key codes: the same codes the
// window backend gives for the same keys (see kSpecialKeys in backend_sdl.cpp).
//
// A browser names each key twice: `key` is what the key means in the keyboard layout
// ("Enter", "ArrowUp", "a", "ą"), `code` is where it sits ("Enter", "NumpadEnter",
// "KeyA"). Keys without a character go by `key`, the keypad's operators and Enter by
// `code`, Alt and Ctrl with a letter or the top row by `code` (as the PC's scan codes
// do), and a key that types one character by that character. AltGr is no Alt: the page
// leaves it out of `alt` and `ctrl`, so Polish letters typed with it arrive as letters.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

struct WebKeyEvent {
  std::string_view key;
  std::string_view code;
  bool shift = false, ctrl = false, alt = false;
};

// The code the key gives, or 0 when it gives none (a lone modifier, an unknown key, a
// character outside the programs' code page).
uint16_t WebKeyCode(const WebKeyEvent& e);

}  // namespace platform

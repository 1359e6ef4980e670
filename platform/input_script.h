// The headless input script: one command a line, '#' starts a comment.
//   key Esc | key Alt+D | key 0x1C0D     a key by name or by its 16-bit code
//   type Zażółć                          characters (UTF-8 in the script), each as a key
//   press X Y [left|right|middle]        pointer button down at (X, Y)
//   move X Y                             pointer moves with the buttons as they are
//   release                              all pointer buttons up
//   click X Y [button]                   press; the next pointer query sees it released
//   wait MS                              MS milliseconds of virtual time pass
//   shot FILE                            write the current screen now
// Graphics programs take pixel coordinates of the current mode, terminal programs text
// cells (column, row from 0). Parsing is separate from applying, so that both kinds of
// program share it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptCommand {
  enum Kind : uint8_t { Key, Press, Move, Release, Click, Wait, Shot } kind;
  uint16_t key = 0;        // Key: the code (type expands into one Key per character)
  int x = 0, y = 0;        // Press, Move, Click
  uint16_t buttons = 0;    // Press, Click: bit 0 left, 1 right, 2 middle
  uint32_t ms = 0;         // Wait
  std::string file;        // Shot
  int line = 0;            // line number in the script, for messages
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> errors;   // "line N: ..." for lines that could not be read
};

// `type` text is UTF-8; each character becomes the key the program would receive:
// ASCII with its scan code, a Polish letter as its Mazovia byte (scan code 0).
ParsedScript ParseInputScript(std::string_view text);

}  // namespace platform

// Lesson (.DAT) and test (.TST) script files: the constants shared by the program and by
// tvtool, and the decoder that turns the bytes of a file into a ScriptStore.
//
// File: the 49-byte signature; SectionCount (u16) and SectionCount u16 page numbers, the
// SectionTable; then the line stream to the end of the file. Each line is a run of bytes
// ended by a plain 0xFF; every byte of the stream, terminators included, is stored
// scrambled with its 1-based position p in its line (8 bits, so byte 256 has p = 0):
//   stored = ((plain ^ ScrambleMask) + p % ScrambleModulus) mod 256.
// A line whose first byte is '[' is a page label: the rest, after the first '!' and every
// blank and tab are removed, is a page number 1..1000 that begins at the next stored line.
// Every other line is a command line: its first byte is the CommandCode.
//
// Loading a file is two steps: the caller reads the bytes, DecodeScript fills the store.
// The store is the engine's program-wide ScriptStore; showing the messages that go with
// each status is the caller's part.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifndef TVT_LAUNCH_WORD
#error "TVT_LAUNCH_WORD is set by the build (CMake option TVT_LAUNCH_WORD)"
#endif

namespace engine {

// The word PATRUN and PCXSHOW require on their command line; lesson sources write it as
// $LAUNCHWORD and tvtool puts it in.
inline constexpr std::string_view LaunchWord = TVT_LAUNCH_WORD;
static_assert(LaunchWord.size() == 10, "the launch word has 10 characters");

// Scrambling of the script line stream.
inline constexpr uint8_t ScrambleMask = 0xA7;
inline constexpr unsigned ScrambleModulus = 11;

inline constexpr std::string_view ScriptSignature =
    "EDUCATION INTERPRETER FILE  (C) 1994 Brightvale  ";
static_assert(ScriptSignature.size() == 49);

inline constexpr uint8_t LineTerminator = 0xFF;  // plain value that ends a line
inline constexpr uint8_t LabelMark = '[';
inline constexpr uint8_t EndOfPageCode = 250;
inline constexpr size_t MaxLineBytes = 255;
inline constexpr unsigned MaxPage = 1000;
inline constexpr size_t MaxSections = 1000;
inline constexpr size_t MaxScriptLines = 10000;

// How a command takes its argument. Text kinds use the ArgumentText (blanks kept); the
// others the CompactArgument, split at commas (or at the first '=' for Assignment).
enum class ArgumentKind : uint8_t {
  None,        // no argument
  Text,        // text to write
  Program,     // a command line to run
  FileName,    // a picture file
  Values,      // `values` expressions
  Assignment,  // i=v, two expressions
  Literal,     // a plain decimal integer
};

struct CommandInfo {
  uint8_t code;
  std::string_view name;
  ArgumentKind kind;
  uint8_t values;   // Values: how many
  bool test;        // a command of the test pages only
  std::string_view shape;  // the argument as authors write it
};

// The command set of lesson and test pages, by code. Codes without a row (29, 34..39,
// 43..249, 251..255) do nothing.
inline constexpr std::array<CommandInfo, 37> ScriptCommands = {{
    // code name                    argument kind        n  test   shape
    {0, "TEXT", ArgumentKind::Text, 0, false, "text"},
    {1, "PICTURE", ArgumentKind::FileName, 0, false, "file"},
    {2, "PLAIN_TEXT", ArgumentKind::Text, 0, false, "text"},
    {3, "MOVE_PEN", ArgumentKind::Values, 2, false, "x, y"},
    {4, "SET_COLOURS", ArgumentKind::Values, 2, false, "ink, emphasis"},
    {5, "WAIT", ArgumentKind::Values, 1, false, "milliseconds"},
    {6, "MARK_AREA", ArgumentKind::Values, 1, false, "area"},
    {7, "UNMARK_AREA", ArgumentKind::Values, 1, false, "area"},
    {8, "GREY_BAR", ArgumentKind::Values, 4, false, "x1, y1, x2, y2"},
    {9, "SPECIAL", ArgumentKind::Values, 1, false, "operation"},
    {10, "CLEAR_PAGE", ArgumentKind::None, 0, false, ""},
    {11, "SET_VARIABLE", ArgumentKind::Assignment, 2, false, "i=value"},
    {12, "RESET_PAGE", ArgumentKind::None, 0, false, ""},
    {13, "LINE", ArgumentKind::Values, 4, false, "x1, y1, x2, y2"},
    {14, "RECTANGLE", ArgumentKind::Values, 4, false, "x1, y1, x2, y2"},
    {15, "CIRCLE", ArgumentKind::Values, 3, false, "x, y, r"},
    {16, "TONE", ArgumentKind::Values, 2, false, "hertz, milliseconds"},
    {17, "FILLED_BAR", ArgumentKind::Values, 4, false, "x1, y1, x2, y2"},
    {18, "REPEAT", ArgumentKind::Values, 1, false, "count"},
    {19, "END_REPEAT", ArgumentKind::None, 0, false, ""},
    {20, "CALC_A", ArgumentKind::Values, 1, false, "expression"},
    {21, "CALC_B", ArgumentKind::Values, 1, false, "expression"},
    {22, "CALC_C", ArgumentKind::Values, 1, false, "expression"},
    {23, "CALC_D", ArgumentKind::Values, 1, false, "expression"},
    {24, "GOTO_PAGE", ArgumentKind::Values, 1, false, "page"},
    {25, "ANSWER", ArgumentKind::Literal, 1, true, "n"},
    {26, "CORRECT_ANSWER", ArgumentKind::Literal, 1, true, "n"},
    {27, "SET_FILE_COLOURS", ArgumentKind::Values, 2, false, "ink, emphasis"},
    {28, "LOAD_REGISTERS", ArgumentKind::None, 0, false, ""},
    {30, "FILLED_ELLIPSE", ArgumentKind::Values, 4, false, "x, y, rx, ry"},
    {31, "RUN_PROGRAM", ArgumentKind::Program, 0, false, "command line"},
    {32, "BLANK_DISPLAY", ArgumentKind::Values, 1, false, "seconds"},
    {33, "REQUEST_GRAPHICS_RESET", ArgumentKind::None, 0, false, ""},
    {40, "ANSWER_BUTTONS", ArgumentKind::None, 0, true, ""},
    {41, "CLEAR_QUESTION", ArgumentKind::None, 0, true, ""},
    {42, "QUESTION_COUNT", ArgumentKind::Literal, 1, true, "n"},
    {EndOfPageCode, "END_OF_PAGE", ArgumentKind::None, 0, false, ""},
}};

// The row of a code, or nullptr for a code without a command.
constexpr const CommandInfo* FindCommand(uint8_t code) {
  for (const CommandInfo& c : ScriptCommands)
    if (c.code == code && !c.name.empty()) return &c;
  return nullptr;
}
constexpr const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& c : ScriptCommands)
    if (!c.name.empty() && c.name == name) return &c;
  return nullptr;
}
// The name of a code's command, empty for a code without one (no pointer, so that it also
// folds in constant expressions under the undefined-behaviour sanitizer's null checks).
constexpr std::string_view CommandName(uint8_t code) {
  for (const CommandInfo& c : ScriptCommands)
    if (c.code == code && !c.name.empty()) return c.name;
  return {};
}
static_assert(FindCommand(std::string_view("END_OF_PAGE"))->code == EndOfPageCode);
static_assert(FindCommand(uint8_t{29}) == nullptr);

enum class ScriptKind : uint8_t { Lesson, Test };

// Lessons are read in blocks of 16384 bytes, tests in blocks of 8192.
constexpr size_t ReadBlockSize(ScriptKind kind) {
  return kind == ScriptKind::Lesson ? 16384 : 8192;
}

// p: 1-based position of the byte in its line, already kept in 8 bits.
constexpr uint8_t ScrambleByte(uint8_t plain, uint8_t p) {
  return static_cast<uint8_t>((plain ^ ScrambleMask) + p % ScrambleModulus);
}
constexpr uint8_t UnscrambleByte(uint8_t stored, uint8_t p) {
  return static_cast<uint8_t>(static_cast<uint8_t>(stored - p % ScrambleModulus) ^ ScrambleMask);
}
static_assert(UnscrambleByte(ScrambleByte(0x5B, 1), 1) == 0x5B);
static_assert(UnscrambleByte(ScrambleByte(LineTerminator, 0), 0) == LineTerminator);

struct ScriptStore {
  std::vector<std::string> ScriptLines;  // line n of the script is ScriptLines[n - 1]
  uint16_t ScriptLineCount = 0;          // 0: no script loaded
  // [page] = its first line, 0 = no label. A label that ends the file points one past
  // the last line: a page runs to its END_OF_PAGE or to ScriptLineCount, never beyond.
  std::array<uint16_t, MaxPage + 1> PageTable{};
  uint16_t SectionCount = 0;
  std::vector<uint16_t> SectionTable;
  uint16_t LabelCount = 0;

  void Reset();
  // Line n (1..ScriptLineCount); "" outside.
  std::string_view Line(unsigned n) const;
};

enum class ScriptStatus : uint8_t {
  Ok,            // at least one line stored
  BadSignature,  // "Wadliwa składnia pliku."
  Damaged,       // "Plik jest uszkodzony.": a short head, no line, or data outside the format
};

// The loader's message for a status other than Ok (Mazovia); a file that cannot be opened
// has its own, MissingScriptMessage. Each is shown titled with the file name.
std::string_view ScriptStatusMessage(ScriptStatus status);
std::string_view MissingScriptMessage();

// Fills `store` from the bytes of a whole file. On any status but Ok the store is empty
// (ScriptLineCount 0). Beyond the plain format, a label that is not a number 1..1000, a
// SectionCount above 1000 and more than 10000 lines make the file Damaged.
ScriptStatus DecodeScript(std::span<const uint8_t> file, ScriptStore& store);

// The page number a label line names (the line with its '['), or 0 when the rest is not a
// decimal number 1..1000.
unsigned LabelPage(std::string_view line);

// Line accessors of the command interpreters.
inline uint8_t CommandCode(std::string_view line) {
  return line.empty() ? 0 : static_cast<uint8_t>(line[0]);
}
inline std::string_view ArgumentText(std::string_view line) {
  return line.empty() ? line : line.substr(1);
}
// ArgumentText without its blanks and tabs.
std::string CompactArgument(std::string_view line);

// Takes an argument apart at `separator` from the left: out[0..k-2] are the texts before
// each of the first k-1 separators, out[k-1] the whole remainder. Values the argument
// lacks are left empty. Returns how many values the argument actually held (at most
// out.size()).
size_t SplitArgument(std::string_view argument, char separator, std::span<std::string_view> out);

}  // namespace engine

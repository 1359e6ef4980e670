// Lesson (.DAT) and test (.TST) scripts and their readable source (.dats lesson, .tsts
// test). The file format and its constants are the engine's (tvtutor/engine/
// script_format.h); this module writes files, reads them back exactly, and compiles and
// decompiles the source language that content/README.md describes:
//
//   # a comment                   lines whose first non-blank character is '#'
//   section N                     the label of page N, which also starts a section
//   page N                        the label of page N
//   sections N, N, ...            the section table written out (instead of `section`)
//   COMMAND [argument]            one command line: the name, one blank, the argument
//   line [bytes]                  a line of exactly these bytes (for what commands cannot say)
//   open-end                      the last line has no terminator (only as the last line)
//
// Arguments are UTF-8 stored in Mazovia; `\\` and `\xNN` are escapes and $LAUNCHWORD is
// the launch word. In TEXT, a run of three or more blanks is stored as 0x00 n.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tvtool/diag.h"
#include "tvtutor/engine/script_format.h"

namespace tvtool {

// A script file as it is laid out: its section table and every plain line in stream
// order, labels included, each of any length.
struct ScriptFile {
  std::vector<uint16_t> sections;
  std::vector<std::string> lines;
  bool finalTerminator = true;  // false: the last line (never empty) ends with the file
  std::vector<int> sourceLines;  // source line of each line when compiled, else empty

  bool operator==(const ScriptFile& o) const {
    return sections == o.sections && lines == o.lines && finalTerminator == o.finalTerminator;
  }
};

std::vector<uint8_t> EncodeScript(const ScriptFile& script);
// Exact reading: needs the signature and a whole section table, keeps every byte.
bool DecodeScriptFile(std::span<const uint8_t> file, ScriptFile& script, std::string* why);

// diag.file names the source in messages.
bool CompileScriptSource(std::string_view source, Diag& diag, ScriptFile& script);
std::string DecompileScript(const ScriptFile& script);

// The source text of one argument as bytes (escapes, $LAUNCHWORD, Mazovia; blank runs for
// TEXT). False, with messages in diag at `line`, when it cannot be stored.
bool ConvertArgument(std::string_view text, bool blankRuns, Diag& diag, int line,
                     std::string& out);

// The source text of stored bytes: Mazovia to UTF-8, escapes for backslashes, control
// bytes and a last blank, $LAUNCHWORD for the launch word. ConvertArgument without blank
// runs turns it back into the same bytes.
std::string SourceText(std::string_view bytes);

engine::ScriptKind KindOfSource(std::string_view path);

// The commands. `checked`: also run the checks of the linter that need no other file.
int ScriptBuild(const std::string& source, const std::string& output, bool checked);
int ScriptDecompile(const std::string& file, const std::string* output);

template <class Args>
int RunScriptBuild(const Args& a) {
  return ScriptBuild(a.positional[0], a.Value("-o"), !a.Has("--unchecked"));
}
template <class Args>
int RunScriptDecompile(const Args& a) {
  return ScriptDecompile(a.positional[0], a.Has("-o") ? &a.Value("-o") : nullptr);
}

// `tvtool eval`: evaluates an expression as a script's integer argument does (upper-case,
// registers, rounding) and prints the register text, the value and ErrorPosition.
// registers[r] is the text of the value of A..D given on the command line, or "".
int Eval(const std::string& expression, const std::array<std::string, 4>& registers);

template <class Args>
int RunEval(const Args& a) {
  std::array<std::string, 4> r;
  const char* names[4] = {"--a", "--b", "--c", "--d"};
  for (size_t k = 0; k < 4; ++k)
    if (a.Has(names[k])) r[k] = a.Value(names[k]);
  return Eval(a.positional[0], r);
}

}  // namespace tvtool

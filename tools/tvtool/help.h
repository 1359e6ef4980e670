// The help file TV.HYP and its readable source (.hyps). The format and its constants
// are the program's (tvtutor/help/help_format.h); this module writes the file and turns
// it back into a source.
//
// Source: a page starts with a line "=== KEYWORD, KEYWORD, ..." naming the keywords that
// lead to it (upper case, Mazovia capitals for the Polish letters; a keyword may be a
// phrase). The lines after it, up to the next "===", are the page's lines, at most 20 of
// at most 80 characters, '~' switching to the emphasis colour and back. An empty line in
// a page is a line of one blank; empty lines at the end of a page only separate pages.
// Lines starting with '#' are comments; `\\` and `\xNN` are escapes. A file whose layout
// this cannot hold decompiles to `raw` followed by lines of hex bytes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tvtool/diag.h"
#include "tvtutor/help/help_format.h"

namespace tvtool {

struct HelpSourcePage {
  std::vector<std::string> keywords;  // Mazovia
  std::vector<std::string> lines;     // Mazovia, unmasked
  int sourceLine = 0;                 // the "===" line
  std::vector<int> lineNumbers;       // the source line of each page line (when compiled)
  bool operator==(const HelpSourcePage& o) const {
    return keywords == o.keywords && lines == o.lines;
  }
};

struct HelpSource {
  std::vector<HelpSourcePage> pages;
  bool isRaw = false;         // then `raw` is the whole file
  std::vector<uint8_t> raw;
  bool operator==(const HelpSource&) const = default;
};

std::vector<uint8_t> EncodeHelp(const HelpSource& help);
// Never fails for a file with the signature: what the pages cannot hold becomes raw.
bool DecodeHelpFile(std::span<const uint8_t> file, HelpSource& help, std::string* why);

bool CompileHelpSource(std::string_view source, Diag& diag, HelpSource& help);
std::string DecompileHelp(const HelpSource& help);

// Keywords in upper case and unique, at most 500 of them, pages that fit the help window.
void LintHelp(const HelpSource& help, Diag& diag);

int HelpBuild(const std::string& source, const std::string& output);
int HelpDecompile(const std::string& file, const std::string* output);

template <class Args>
int RunHelpBuild(const Args& a) {
  return HelpBuild(a.positional[0], a.Value("-o"));
}
template <class Args>
int RunHelpDecompile(const Args& a) {
  return HelpDecompile(a.positional[0], a.Has("-o") ? &a.Value("-o") : nullptr);
}

}  // namespace tvtool

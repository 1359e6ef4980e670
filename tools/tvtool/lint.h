// The linter of content/: the checks that keep lessons, tests, help and pictures within
// what the program shows correctly. Every problem is an error reported as FILE:LINE.
//
// Scripts: labels 1..1000 and unique, every page ends with END_OF_PAGE, nothing before
// the first label or after a page's END_OF_PAGE, argument counts and expressions, loops,
// GOTO_PAGE and hot-area variables naming labelled pages, PICTURE files that the package
// holds, text lines inside the page area (8 pixels a character from the pen, the line's
// 14 rows above row 430), test questions labelled 1..n with two to four answers and a
// CORRECT_ANSWER among them. Help: keywords in upper case, unique, pages within 20 lines
// of 80 characters. Pictures: the limits the vector picture compiler enforces.
#pragma once
#include <map>
#include <set>
#include <string>

#include "tools/tvtool/diag.h"
#include "tools/tvtool/script.h"

namespace tvtool {

struct LintContext {
  bool knowsPackage = false;          // false: PICTURE names are not checked
  std::set<std::string> packageFiles;  // upper-case DOS names
  std::map<std::string, int> pictureAreas;  // NAME.CGV -> its number of hot areas
};

void LintScript(const ScriptFile& script, engine::ScriptKind kind, const LintContext& context,
                Diag& diag);

// Lints a file or every source under a folder (.dats .tsts .hyps .cgvs); `have` is a
// folder whose files count as part of the package (may be empty). Returns the messages.
std::vector<std::string> LintTree(const std::string& path, const std::string& have);

int Lint(const std::string& path, const std::string& have);

template <class Args>
int RunLint(const Args& a) {
  return Lint(a.positional[0], a.Has("--have") ? a.Value("--have") : std::string());
}

}  // namespace tvtool

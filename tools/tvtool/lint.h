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
#include <array>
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

struct LintReport {
  std::vector<std::string> errors;    // FILE:LINE: message
  std::vector<std::string> warnings;  // FILE:LINE: warning: message [rule]
  // Course-style findings by rule: {errors, warnings}.
  std::map<std::string, std::array<int, 2>> styleCounts;
};

// Lints a file or every source under a folder (.dats .tsts .hyps .cgvs); `have` is a
// folder whose files count as part of the package (may be empty). The course-style rules
// read TERMS.md and words/ of the content folder the path lies in (the nearest folder
// upwards that holds TERMS.md).
LintReport LintSources(const std::string& path, const std::string& have);
// The errors alone.
std::vector<std::string> LintTree(const std::string& path, const std::string& have);

// Prints errors and warnings (with `brief`, the warnings only counted a file); with
// `summary` also the course-style findings by rule.
int Lint(const std::string& path, const std::string& have, bool summary, bool brief);

template <class Args>
int RunLint(const Args& a) {
  return Lint(a.positional[0], a.Has("--have") ? a.Value("--have") : std::string(),
              a.Has("--summary"), a.Has("--brief"));
}

}  // namespace tvtool

// The course-style checks of the linter: what makes a lesson, a test or a help page read
// like a textbook rather than merely run. They read the same compiled sources as the other
// checks and report findings by rule:
//
//   answers    right answers spread over the positions (none above a third, rounded up;
//              every position that exists used)
//   choices    a question with fewer than 3 answers                     (always a warning)
//   size       a test of fewer than 20 questions or fewer than 5 with a picture (warning)
//   symbols    typographic stand-ins where the font has the symbol (us, uA, +-, st., pi, …)
//   terms      variants that content/TERMS.md rejects
//   spelling   words of neither Debian's Polish dictionary nor content/words/*.txt
//   fragment   a help link whose keyword is part of a longer number or word
//   jump       a text asking for a left press on a hot area that leads nowhere
//   keywords   a help keyword no lesson line links to (the index holds 500)     (warning)
//
// A finding is an error in a strict file and a warning elsewhere. A script is strict when
// one of its comment lines reads "# style: strict"; a picture is strict when a strict
// script draws it, a help page when a strict lesson links to it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tvtool {

struct StyleFinding {
  std::string file;
  int line = 0;
  std::string rule;
  std::string message;
  bool error = false;  // strict file and a rule that may be an error
};

// `files` are the sources of one linted tree; `root` the content folder that holds
// TERMS.md and words/ (empty: those rules have nothing to read).
std::vector<StyleFinding> CheckCourseStyle(const std::vector<std::filesystem::path>& files,
                                           const std::filesystem::path& root);

// True when a source's comment lines switch the course-style findings to errors.
bool IsStrictSource(std::string_view source);

}  // namespace tvtool

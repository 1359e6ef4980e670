#include "tools/tvtool/lint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/mazovia.h"
#include "tools/tvtool/cgv.h"
#include "tools/tvtool/help.h"
#include "tools/tvtool/style.h"
#include "tvtutor/engine/evaluator.h"
#include "tvtutor/engine/topics.h"

namespace tvtool {

namespace {

using engine::ArgumentKind;
using engine::CommandInfo;

constexpr int kPageRight = 640;     // first column right of the page area
constexpr int kGaugeLeft = 610;     // a test page's progress gauge stands from this column
constexpr int kPageBottom = 430;    // first row below it
constexpr int kCharWidth = 8;
constexpr int kLineHeight = 14;
constexpr int kAnswerX = 150;
constexpr std::array<int, 4> kAnswerY = {175, 235, 295, 355};
constexpr int kAnswerLines = 4;     // lines of an answer block before it meets the next
constexpr size_t kVariables = 50;
constexpr long kMaxSteps = 200000;  // simulated lines per page

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(mazovia::UpperCase(static_cast<unsigned char>(c)));
  return u;
}

std::string Shown(std::string_view mazovia) { return mazovia::FromMazovia(mazovia); }

// A value the linter can know before the page runs, or not.
using Known = std::optional<int>;

struct Simulation {
  engine::RealRegisters regs{};
  std::array<bool, 4> regKnown{true, true, true, true};
  Known penX = 0, penY = 0;

  // Which registers an (upper-cased) expression reads.
  bool Knows(std::string_view upper) const {
    for (size_t r = 0; r < 4; ++r) {
      const char name[3] = {'%', char('A' + r), 0};
      if (upper.find(name) != std::string_view::npos && !regKnown[r]) return false;
    }
    return true;
  }
  Known Integer(std::string_view text) const {
    const std::string u = Upper(text);
    if (!Knows(u)) return std::nullopt;
    return engine::EvalInteger(u, regs);
  }
  void Forget() {
    regKnown.fill(false);
    penX = penY = std::nullopt;
  }
};

struct ScriptLinter {
  const ScriptFile& script;
  engine::ScriptKind kind;
  const LintContext& context;
  Diag& diag;

  struct Page {
    unsigned number;
    size_t label;        // index of the label line
    size_t first, end;   // its lines [first, end)
  };
  std::vector<Page> pages;
  std::map<unsigned, size_t> labels;  // page -> label line index
  std::set<size_t> reported;          // line indexes with a simulated-run error already
  std::map<unsigned, std::pair<unsigned, size_t>> jumps;  // page -> its GOTO_PAGE target, line

  int At(size_t i) const { return i < script.sourceLines.size() ? script.sourceLines[i] : 0; }
  void Error(size_t i, const std::string& m) { diag.Error(At(i), m); }
  void ErrorOnce(size_t i, const std::string& m) {
    if (reported.insert(i).second) Error(i, m);
  }
  bool Test() const { return kind == engine::ScriptKind::Test; }

  static bool IsLabel(const std::string& l) {
    return !l.empty() && static_cast<uint8_t>(l[0]) == engine::LabelMark;
  }

  void Structure() {
    bool strayReported = false;
    for (size_t i = 0; i < script.lines.size(); ++i) {
      const std::string& l = script.lines[i];
      if (l.size() > engine::MaxLineBytes)
        Error(i, "the line is " + std::to_string(l.size()) + " bytes long; at most 255 are read");
      if (IsLabel(l)) {
        const unsigned page = engine::LabelPage(l);
        if (page == 0) {
          Error(i, "the label '" + Shown(l) + "' is not a page number 1..1000");
          strayReported = true;
          continue;
        }
        if (auto it = labels.find(page); it != labels.end()) {
          Error(i, "page " + std::to_string(page) + " is labelled twice (first at line " +
                       std::to_string(At(it->second)) + ")");
        } else {
          labels[page] = i;
        }
        if (!pages.empty()) pages.back().end = i;
        pages.push_back({page, i, i + 1, script.lines.size()});
      } else if (pages.empty() && !strayReported) {
        Error(i, "a line before the first page label is never run");
        strayReported = true;
      }
    }
    if (pages.empty()) diag.Error(0, "the script has no page label");
  }

  void Sections() {
    if (Test() && !script.sections.empty()) {
      diag.Error(0, "a test has no sections");
      return;
    }
    for (size_t k = 0; k < script.sections.size(); ++k) {
      const unsigned s = script.sections[k];
      if (k > 0 && s <= script.sections[k - 1])
        diag.Error(0, "the section table is not in ascending order at page " + std::to_string(s));
      if (!labels.count(s)) diag.Error(0, "section page " + std::to_string(s) + " has no label");
    }
  }

  void Questions() {
    if (!Test()) return;
    const size_t n = std::count_if(script.lines.begin(), script.lines.end(), IsLabel);
    for (const Page& p : pages)
      if (p.number > n)
        Error(p.label, "question page " + std::to_string(p.number) +
                           ": a test's questions are labelled 1.." + std::to_string(n) +
                           " without gaps");
  }

  // PATRUN and PCXSHOW start only with the launch word at its place: PATRUN WORD and
  // PCXSHOW PICTURE WORD.
  void LaunchWordPlace(size_t i, std::string_view commandLine) {
    std::vector<std::string> words;
    std::string w;
    for (char ch : std::string(commandLine) + " ") {
      if (ch != ' ' && ch != '\t') {
        w += ch;
      } else if (!w.empty()) {
        words.push_back(w);
        w.clear();
      }
    }
    if (words.empty()) return;
    std::string program = Upper(words[0]);
    if (program.size() > 4 && program.substr(program.size() - 4) == ".EXE")
      program.resize(program.size() - 4);
    const size_t place = program == "PATRUN" ? 1 : program == "PCXSHOW" ? 2 : 0;
    if (place && (words.size() <= place || words[place] != engine::LaunchWord))
      Error(i, program + " starts only with $LAUNCHWORD as its " +
                   (place == 1 ? "first parameter" : "second parameter, after the picture"));
  }

  // Checks one command line on its own; false when its arguments cannot be simulated.
  bool Command(size_t i, const CommandInfo& c) {
    const std::string& l = script.lines[i];
    const std::string name(c.name);
    if (c.test && !Test()) {
      Error(i, name + " is a command of test pages");
      return false;
    }
    const std::string arg = engine::CompactArgument(l);
    switch (c.kind) {
      case ArgumentKind::None:
        if (l.size() > 1) Error(i, name + " takes no argument");
        return true;
      case ArgumentKind::Text:
      case ArgumentKind::Program:
        if (c.code == 0 && l.find('`') != std::string::npos)
          Error(i, "the backquote marks help links and cannot be written in text");
        if (c.kind == ArgumentKind::Program) {
          if (arg.empty()) Error(i, name + " needs a command line");
          LaunchWordPlace(i, engine::ArgumentText(l));
        }
        return true;
      case ArgumentKind::FileName: {
        if (arg.empty()) {
          Error(i, name + " needs a file name");
          return false;
        }
        if (context.knowsPackage && !context.packageFiles.count(Upper(arg)))
          Error(i, name + " " + Shown(arg) + " is not a file of the package");
        return true;
      }
      case ArgumentKind::Literal: {
        const bool digits = !arg.empty() && arg.size() <= 5 &&
                            std::all_of(arg.begin(), arg.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        if (!digits) Error(i, name + " takes a plain decimal number, not '" + Shown(arg) + "'");
        return digits;
      }
      case ArgumentKind::Values:
      case ArgumentKind::Assignment: {
        const char sep = c.kind == ArgumentKind::Values ? ',' : '=';
        std::array<std::string_view, 4> v;
        const size_t k = c.values;
        size_t held = 1 + std::count(arg.begin(), arg.end(), sep);
        if (c.kind == ArgumentKind::Assignment) held = std::min<size_t>(held, 2);
        engine::SplitArgument(arg, sep, std::span(v.data(), k));
        if (arg.empty()) held = 0;
        if (held != k) {
          Error(i, name + " takes " + (c.kind == ArgumentKind::Assignment
                                           ? std::string("i=value")
                                           : std::to_string(k) + " value" + (k > 1 ? "s" : "") +
                                                 " (" + std::string(c.shape) + "), not " +
                                                 std::to_string(held)));
          return false;
        }
        bool ok = true;
        for (size_t j = 0; j < k; ++j) {
          std::string u = Upper(v[j]);
          const engine::EvalResult r =
              engine::EvaluateExpression(engine::ReplaceRegisters(u, {1, 1, 1, 1}));
          const bool registers = u.find('%') != std::string::npos;
          if (r.ErrorPosition != 0 && !r.fault && !(r.ErrorPosition == 255 && registers)) {
            Error(i, name + ": '" + Shown(v[j]) + "' is not an expression (" +
                         (r.ErrorPosition == 255 ? std::string("division by zero")
                                                 : "error at character " +
                                                       std::to_string(r.ErrorPosition)) + ")");
            ok = false;
          }
        }
        return ok;
      }
    }
    return true;
  }

  void PageLines(const Page& p) {
    bool inLoop = false;
    size_t loopLine = 0;
    bool ended = false;
    int answerHigh = 0;
    std::set<int> answers;
    std::optional<size_t> correctLine;
    int correct = 0;
    bool buttons = false;
    for (size_t i = p.first; i < p.end; ++i) {
      const std::string& l = script.lines[i];
      if (ended) {
        Error(i, "a line after END_OF_PAGE is never run");
        break;
      }
      const CommandInfo* c = l.empty() ? nullptr : engine::FindCommand(static_cast<uint8_t>(l[0]));
      if (!c) {
        Error(i, l.empty() ? std::string("an empty line is no command")
                           : "code " + std::to_string(uint8_t(l[0])) + " is no command");
        continue;
      }
      const bool ok = Command(i, *c);
      const std::string arg = engine::CompactArgument(l);
      switch (c->code) {
        case engine::EndOfPageCode: ended = true; break;
        case 18:
          if (inLoop) Error(i, "REPEAT inside a REPEAT: loops do not nest");
          inLoop = true;
          loopLine = i;
          break;
        case 19:
          if (!inLoop) Error(i, "END_REPEAT without its REPEAT");
          inLoop = false;
          break;
        case 9:
          if (ok && arg.find('%') == std::string::npos) {
            const int op = engine::EvalInteger(arg, {});
            if (!((op >= 1 && op <= 7) || op == 10))
              Error(i, "SPECIAL " + std::to_string(op) + " is no operation (1..7, 10)");
          }
          break;
        case 25:
          if (ok) {
            const int n = std::atoi(arg.c_str());
            if (n < 1 || n > 4) {
              Error(i, "ANSWER " + std::to_string(n) + ": answers are 1..4");
            } else {
              if (!answers.insert(n).second) Error(i, "answer " + std::to_string(n) + " is given twice");
              answerHigh = std::max(answerHigh, n);
            }
          }
          break;
        case 26:
          if (correctLine) Error(i, "a second CORRECT_ANSWER");
          correctLine = i;
          correct = ok ? std::atoi(arg.c_str()) : -1;
          break;
        case 40: buttons = true; break;
        case 42:
          if (p.number != 1)
            Error(i, "QUESTION_COUNT counts only from the time its page is asked; a test "
                     "asks page 1 first, so it belongs there");
          break;
        default: break;
      }
    }
    if (inLoop) Error(loopLine, "REPEAT without END_REPEAT");
    if (!ended) Error(p.label, "page " + std::to_string(p.number) + " has no END_OF_PAGE");
    if (!Test()) return;
    const std::string q = "question " + std::to_string(p.number);
    if (answerHigh < 2) {
      Error(p.label, q + " has fewer than two answers");
    } else {
      for (int n = 1; n < answerHigh; ++n)
        if (!answers.count(n)) Error(p.label, q + ": answer " + std::to_string(n) + " is missing");
    }
    if (!correctLine) Error(p.label, q + " has no CORRECT_ANSWER");
    else if (correct >= 0 && (correct < 1 || correct > answerHigh))
      Error(*correctLine, "CORRECT_ANSWER " + std::to_string(correct) +
                              " is not one of the answers 1.." + std::to_string(answerHigh));
    if (!buttons) Error(p.label, q + " has no ANSWER_BUTTONS");
  }

  // Width of a TEXT line on the screen: blank runs expanded, marks not drawn.
  static int TextChars(std::string_view arg) {
    int n = 0;
    for (size_t k = 0; k < arg.size(); ++k) {
      const char ch = arg[k];
      if (ch == '\0') {
        n += k + 1 < arg.size() ? std::min<int>(static_cast<uint8_t>(arg[k + 1]), 100) : 0;
        ++k;
      } else if (ch != '~' && ch != '`') {
        ++n;
      }
    }
    return n;
  }

  // The first column text may not reach: the page's edge, or a test's progress gauge.
  int RightEdge() const { return Test() ? kGaugeLeft : kPageRight; }
  std::string EdgeName() const {
    return Test() ? "runs into the progress gauge at x 610" : "runs past the right edge";
  }

  void CheckText(size_t i, Known x, Known y, std::string_view arg) {
    if (!x || !y) return;
    const int chars = TextChars(arg);
    const int right = *x + kCharWidth * chars;
    if (*x < 0 || *y < 0)
      ErrorOnce(i, "the text line starts outside the page area, at (" + std::to_string(*x) +
                       "," + std::to_string(*y) + ")");
    else if (right > RightEdge())
      ErrorOnce(i, "the text line " + EdgeName() + ": " + std::to_string(chars) +
                       " characters from x " + std::to_string(*x) + " end at x " +
                       std::to_string(right - 1));
    else if (*y + kLineHeight > kPageBottom)
      ErrorOnce(i, "the text line at y " + std::to_string(*y) + " runs below row 429");
  }

  void NamesPage(size_t i, Known page, const std::string& what) {
    if (page && *page > 0 && !labels.count(unsigned(*page)))
      ErrorOnce(i, what + " names page " + std::to_string(*page) + ", which has no label");
  }

  // Runs the page as the engine would, with the values it can know, for the checks that
  // depend on the pen and on the pages that values name.
  void Run(const Page& p) {
    Simulation s;
    int answer = 0;
    std::array<int, 4> answerY = kAnswerY;
    std::array<int, 4> answerLines{};
    int pictureAreas = -1;
    size_t loopStart = 0;
    unsigned loopCount = 0, loopCounter = 0;
    bool loopKnown = true;
    int fontSize = 1;  // the 8x8 font's magnification; 0 (unknown) after a stroked font
    long steps = 0;
    for (size_t i = p.first; i < p.end && steps < kMaxSteps; ++i, ++steps) {
      const std::string& l = script.lines[i];
      const CommandInfo* c = l.empty() ? nullptr : engine::FindCommand(static_cast<uint8_t>(l[0]));
      if (!c) continue;
      const std::string arg = engine::CompactArgument(l);
      std::array<std::string_view, 4> v;
      auto values = [&](size_t k) {
        engine::SplitArgument(arg, c->kind == ArgumentKind::Assignment ? '=' : ',',
                              std::span(v.data(), k));
      };
      switch (c->code) {
        case 0: {  // TEXT
          const std::string_view text = engine::ArgumentText(l);
          if (Test() && answer > 0) {
            const int a = answer - 1;
            if (++answerLines[a] == kAnswerLines + 1 && answer < 4)
              ErrorOnce(i, "answer " + std::to_string(answer) +
                               " has more than four lines and runs into answer " +
                               std::to_string(answer + 1));
            CheckText(i, kAnswerX, answerY[a], text);
            answerY[a] += kLineHeight;
          } else {
            CheckText(i, s.penX, s.penY, text);
            if (s.penY) s.penY = *s.penY + kLineHeight;
          }
          break;
        }
        case 2:  // PLAIN_TEXT: in the 8x8 font at its magnification, the pen stays
          if (fontSize > 0) {
            const Known x = s.penX, y = s.penY;
            const int chars = int(engine::ArgumentText(l).size());
            const int right = x ? *x + kCharWidth * fontSize * chars : 0;
            if (x && y && right > RightEdge())
              ErrorOnce(i, "the text " + EdgeName() + ": " + std::to_string(chars) +
                               " characters of " + std::to_string(kCharWidth * fontSize) +
                               " pixels from x " + std::to_string(*x) + " end at x " +
                               std::to_string(right - 1));
            else if (x && y && *y + kCharWidth * fontSize > kPageBottom)
              ErrorOnce(i, "the text at y " + std::to_string(*y) + " runs below row 429");
          }
          break;
        case 9: {  // SPECIAL: 3 and 4 choose a stroked font, 5 the 8x8 font at size A
          const Known op = s.Integer(arg);
          if (!op || *op == 3 || *op == 4) fontSize = 0;
          if (op && *op == 5) fontSize = s.regKnown[0] ? std::max(1, int(std::lround(s.regs[0]))) : 0;
          break;
        }
        case 1:  // PICTURE
          if (auto it = context.pictureAreas.find(Upper(arg)); it != context.pictureAreas.end())
            pictureAreas = it->second;
          else
            pictureAreas = -1;
          break;
        case 3:  // MOVE_PEN
          values(2);
          s.penX = s.Integer(v[0]);
          s.penY = s.Integer(v[1]);
          break;
        case 6:
        case 7: {  // MARK_AREA, UNMARK_AREA
          const Known n = s.Integer(arg);
          if (n && pictureAreas >= 0 && (*n < 1 || *n > pictureAreas))
            ErrorOnce(i, std::string(c->name) + " " + std::to_string(*n) +
                             ": the picture has " + std::to_string(pictureAreas) + " hot areas");
          break;
        }
        case 11: {  // SET_VARIABLE
          values(2);
          const Known index = s.Integer(v[0]);
          if (index && (*index < 1 || *index > int(kVariables)))
            ErrorOnce(i, "SET_VARIABLE " + std::to_string(*index) + ": variables are 1..50");
          NamesPage(i, s.Integer(v[1]), "hot area variable " + (index ? std::to_string(*index) : "?"));
          break;
        }
        case 12:  // RESET_PAGE
          s.regs = {};
          s.regKnown.fill(true);
          s.penX = s.penY = 0;
          answer = 0;
          pictureAreas = -1;
          break;
        case 18: {  // REPEAT
          const Known n = s.Integer(arg);
          loopKnown = n.has_value();
          loopCount = n ? static_cast<uint16_t>(*n) : 1;
          loopCounter = 0;
          loopStart = i;
          break;
        }
        case 19:  // END_REPEAT
          ++loopCounter;
          if (!loopKnown) s.Forget();
          else if (loopCounter < loopCount) i = loopStart;
          break;
        case 20: case 21: case 22: case 23: {  // CALC_A..CALC_D
          const size_t r = c->code - 20u;
          const std::string u = Upper(arg);
          s.regKnown[r] = s.Knows(u);
          s.regs[r] = s.regKnown[r] ? engine::EvalReal(u, s.regs) : 0;
          break;
        }
        case 24: {  // GOTO_PAGE: the page ends here and the next one runs at once
          const Known target = s.Integer(arg);
          NamesPage(i, target, "GOTO_PAGE");
          if (target && *target > 0) jumps[p.number] = {unsigned(*target), i};
          return;
        }
        case 28:  // LOAD_REGISTERS
          s.regKnown[0] = s.regKnown[1] = false;
          s.regKnown[2] = s.penX.has_value();
          s.regKnown[3] = s.penY.has_value();
          s.regs[2] = s.penX.value_or(0);
          s.regs[3] = s.penY.value_or(0);
          break;
        case 25: {  // ANSWER
          const int n = std::atoi(arg.c_str());
          answer = n >= 1 && n <= 4 ? n : 0;
          break;
        }
        case 40: answer = 0; break;  // ANSWER_BUTTONS
        case 41:  // CLEAR_QUESTION
          s.penX = 160;
          s.penY = 50;
          break;
        case engine::EndOfPageCode: return;
        default: break;
      }
    }
  }

  // Pages that jump on without waiting, around in a circle: the program would run them
  // for ever (the reader can only leave with Esc).
  void JumpCycles() {
    std::set<unsigned> done;
    for (const auto& [start, first] : jumps) {
      if (done.count(start)) continue;
      std::vector<unsigned> path;
      unsigned p = start;
      while (jumps.count(p) && !done.count(p) &&
             std::find(path.begin(), path.end(), p) == path.end()) {
        path.push_back(p);
        p = jumps[p].first;
      }
      const auto loop = std::find(path.begin(), path.end(), p);
      if (loop != path.end()) {
        std::string ring;
        for (auto it = loop; it != path.end(); ++it) ring += std::to_string(*it) + " -> ";
        ring += std::to_string(p);
        Error(jumps[*loop].second, "GOTO_PAGE in a circle without a page that waits for the "
                                   "reader: " + ring);
      }
      done.insert(path.begin(), path.end());
    }
  }

  void Lint() {
    Structure();
    Sections();
    Questions();
    for (const Page& p : pages) {
      PageLines(p);
      Run(p);
    }
    JumpCycles();
  }
};

bool EndsWithLower(const std::string& s, std::string_view tail) {
  std::string l = s;
  for (char& c : l) c = char(std::tolower(static_cast<unsigned char>(c)));
  return l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
}

std::string DosName(const std::filesystem::path& p, std::string_view ext) {
  std::string stem = p.stem().string();
  for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
  return stem + std::string(ext);
}

// The line number of a "FILE:LINE: message", 0 for "FILE: message".
int LineOf(const std::string& message, const std::string& file) {
  return std::atoi(message.c_str() + std::min(message.size(), file.size() + 1));
}

}  // namespace

void LintScript(const ScriptFile& script, engine::ScriptKind kind, const LintContext& context,
                Diag& diag) {
  const size_t before = diag.messages.size();
  ScriptLinter{script, kind, context, diag, {}, {}, {}, {}}.Lint();
  // In line order: the checks run one after another over the file.
  std::stable_sort(diag.messages.begin() + ptrdiff_t(before), diag.messages.end(),
                   [&](const std::string& a, const std::string& b) {
                     return LineOf(a, diag.file) < LineOf(b, diag.file);
                   });
}

namespace {
// The content folder a path lies in: the nearest folder upwards that holds TERMS.md.
std::filesystem::path ContentRoot(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root = fs::absolute(path, ec);
  if (!fs::is_directory(root, ec)) root = root.parent_path();
  while (!root.empty() && !fs::exists(root / "TERMS.md", ec) && root != root.parent_path())
    root = root.parent_path();
  return fs::exists(root / "TERMS.md", ec) ? root : fs::path();
}

LintReport LintFolder(const std::string& path, const std::string& have);
}  // namespace

// One file of a content folder is linted with the whole folder around it (its pictures,
// the help, the other scripts' names), and only its own findings are kept.
LintReport LintSources(const std::string& path, const std::string& have) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root = ContentRoot(path);
  if (fs::is_directory(path, ec) || root.empty()) return LintFolder(path, have);
  const LintReport all = LintFolder(root.string(), have);
  const fs::path self = fs::weakly_canonical(fs::absolute(path, ec), ec);
  LintReport mine;
  auto keep = [&](const std::vector<std::string>& from, std::vector<std::string>& to) {
    for (const std::string& m : from) {
      const size_t colon = m.find(':');
      if (fs::weakly_canonical(fs::path(m.substr(0, colon)), ec) != self) continue;
      to.push_back(path + m.substr(colon));
    }
  };
  keep(all.errors, mine.errors);
  keep(all.warnings, mine.warnings);
  for (const std::string& m : mine.errors)
    if (m.back() == ']') ++mine.styleCounts[m.substr(m.rfind('[') + 1, m.size() - m.rfind('[') - 2)][0];
  for (const std::string& m : mine.warnings)
    if (m.back() == ']') ++mine.styleCounts[m.substr(m.rfind('[') + 1, m.size() - m.rfind('[') - 2)][1];
  return mine;
}

namespace {
LintReport LintFolder(const std::string& path, const std::string& have) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->is_regular_file(ec)) files.push_back(it->path());
  } else {
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> messages;
  LintContext context;
  context.knowsPackage = true;
  if (!have.empty())
    for (auto it = fs::directory_iterator(have, ec); !ec && it != fs::end(it); it.increment(ec))
      context.packageFiles.insert(DosName(it->path(), "") + [&] {
        std::string e = it->path().extension().string();
        for (char& c : e) c = char(std::toupper(static_cast<unsigned char>(c)));
        return e;
      }());

  // Pictures first: the scripts need their names and hot areas.
  for (const fs::path& f : files) {
    if (!EndsWithLower(f.string(), ".cgvs")) continue;
    std::string text;
    Diag diag(f.string());
    CgvPicture picture;
    if (!ReadTextFile(f.string(), text)) {
      diag.Error(0, "cannot read the file");
    } else if (CompileCgvSource(text, diag, picture)) {
      const std::string name = DosName(f, ".CGV");
      context.packageFiles.insert(name);
      context.pictureAreas[name] = int(picture.areas.size());
    }
    messages.insert(messages.end(), diag.messages.begin(), diag.messages.end());
  }
  for (const fs::path& f : files) {
    if (EndsWithLower(f.string(), ".dats")) context.packageFiles.insert(DosName(f, ".DAT"));
    if (EndsWithLower(f.string(), ".tsts")) context.packageFiles.insert(DosName(f, ".TST"));
  }
  for (const fs::path& f : files) {
    const std::string name = f.string();
    const bool lesson = EndsWithLower(name, ".dats"), test = EndsWithLower(name, ".tsts");
    const bool hyp = EndsWithLower(name, ".hyps");
    if (!lesson && !test && !hyp) continue;
    std::string text;
    Diag diag(name);
    if (!ReadTextFile(name, text)) {
      diag.Error(0, "cannot read the file");
    } else if (hyp) {
      HelpSource help;
      if (CompileHelpSource(text, diag, help)) LintHelp(help, diag);
    } else {
      const engine::ScriptKind kind = test ? engine::ScriptKind::Test : engine::ScriptKind::Lesson;
      std::string key = f.stem().string();
      for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
      bool topic = false;
      for (size_t n = engine::FirstTopic(kind); n <= engine::TopicCount; ++n)
        topic |= engine::TopicTable[n - 1].key == key;
      if (!topic)
        diag.Error(0, key + " is not the file key of a " + (test ? "test" : "lesson") +
                          " topic, so the program never loads it");
      ScriptFile script;
      if (CompileScriptSource(text, diag, script)) LintScript(script, kind, context, diag);
    }
    // In line order: the checks run one after another over the file.
    std::stable_sort(diag.messages.begin(), diag.messages.end(),
                     [&](const std::string& a, const std::string& b) {
                       return LineOf(a, name) < LineOf(b, name);
                     });
    messages.insert(messages.end(), diag.messages.begin(), diag.messages.end());
  }

  LintReport report;
  report.errors = std::move(messages);
  const fs::path root = ContentRoot(path);
  for (const StyleFinding& f : CheckCourseStyle(files, root)) {
    std::string m = f.file + (f.line > 0 ? ":" + std::to_string(f.line) : std::string()) + ": " +
                    (f.error ? "" : "warning: ") + f.message + " [" + f.rule + "]";
    (f.error ? report.errors : report.warnings).push_back(std::move(m));
    ++report.styleCounts[f.rule][f.error ? 0 : 1];
  }
  return report;
}
}  // namespace

std::vector<std::string> LintTree(const std::string& path, const std::string& have) {
  return LintSources(path, have).errors;
}

int Lint(const std::string& path, const std::string& have, bool summary, bool brief) {
  const LintReport r = LintSources(path, have);
  for (const std::string& m : r.errors) std::fprintf(stderr, "%s\n", m.c_str());
  if (brief) {
    std::map<std::string, int> perFile;
    for (const std::string& m : r.warnings) ++perFile[m.substr(0, m.find(':'))];
    for (const auto& [file, n] : perFile)
      std::fprintf(stderr, "%s: %d course-style warning%s (tvtool lint %s lists them)\n",
                   file.c_str(), n, n == 1 ? "" : "s", file.c_str());
  } else {
    for (const std::string& m : r.warnings) std::fprintf(stderr, "%s\n", m.c_str());
  }
  if (summary) {
    std::fprintf(stderr, "course style, findings by rule (errors / warnings):\n");
    for (const auto& [rule, n] : r.styleCounts)
      std::fprintf(stderr, "  %-10s %5d / %d\n", rule.c_str(), n[0], n[1]);
    std::fprintf(stderr, "%zu errors, %zu warnings\n", r.errors.size(), r.warnings.size());
  }
  return r.errors.empty() ? 0 : 1;
}

}  // namespace tvtool

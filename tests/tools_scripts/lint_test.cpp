// The linter: one small source for each rule, with the exact message and line it gives.
#include "tools/tvtool/lint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tools/tvtool/help.h"

namespace {

using engine::ScriptKind;
using tvtool::Diag;

std::vector<std::string> LintSource(const std::string& source, ScriptKind kind,
                                    const tvtool::LintContext& context = {}) {
  Diag diag("t");
  tvtool::ScriptFile s;
  if (tvtool::CompileScriptSource(source, diag, s)) tvtool::LintScript(s, kind, context, diag);
  return diag.messages;
}

// A question page with n answers of one line, the right one c.
std::string Question(int page, int n, int c) {
  std::string q = "page " + std::to_string(page) + "\nCLEAR_QUESTION\nTEXT Pytanie?\n";
  for (int a = 1; a <= n; ++a) q += "ANSWER " + std::to_string(a) + "\nTEXT odpowiedź\n";
  return q + "CORRECT_ANSWER " + std::to_string(c) + "\nANSWER_BUTTONS\nEND_OF_PAGE\n";
}

struct Case {
  const char* name;
  ScriptKind kind;
  std::string source;
  std::vector<std::string> messages;  // all of them, in order
};

TEST(Lint, Scripts) {
  const ScriptKind L = ScriptKind::Lesson, T = ScriptKind::Test;
  const Case cases[] = {
      {"a clean lesson", L,
       "section 1\nMOVE_PEN 24, 20\nTEXT Ala\nGOTO_PAGE 2\nEND_OF_PAGE\npage 2\n"
       "SET_VARIABLE 1=1\nEND_OF_PAGE\n",
       {}},
      {"pages jumping in a circle", L,
       "page 1\nGOTO_PAGE 2\nEND_OF_PAGE\npage 2\nTEXT a\nGOTO_PAGE 3\nEND_OF_PAGE\n"
       "page 3\nGOTO_PAGE 2\nEND_OF_PAGE\npage 4\nGOTO_PAGE 4\nEND_OF_PAGE\n",
       {"t:6: GOTO_PAGE in a circle without a page that waits for the reader: 2 -> 3 -> 2",
        "t:12: GOTO_PAGE in a circle without a page that waits for the reader: 4 -> 4"}},
      {"a line over 255 bytes", L, "page 1\nline \\x051" + [] {
         std::string sum;
         for (int k = 0; k < 127; ++k) sum += "+0";
         return sum;
       }() + "\nEND_OF_PAGE\n",
       {"t:2: the line is 256 bytes long; at most 255 are read"}},
      {"a label outside 1..1000", L, "line [1001\nEND_OF_PAGE\n",
       {"t: the script has no page label", "t:1: the label '[1001' is not a page number 1..1000"}},
      {"a repeated label", L, "page 4\nEND_OF_PAGE\n\npage 4\nEND_OF_PAGE\n",
       {"t:4: page 4 is labelled twice (first at line 1)"}},
      {"no END_OF_PAGE", L, "page 1\nTEXT a\npage 2\nEND_OF_PAGE\n",
       {"t:1: page 1 has no END_OF_PAGE"}},
      {"lines after END_OF_PAGE and before the first label", L,
       "TEXT a\nTEXT b\npage 1\nEND_OF_PAGE\nCLEAR_PAGE\n",
       {"t:1: a line before the first page label is never run",
        "t:5: a line after END_OF_PAGE is never run"}},
      {"GOTO_PAGE and a hot-area variable name missing pages", L,
       "page 1\nSET_VARIABLE 2=1+2\nGOTO_PAGE 9\nEND_OF_PAGE\n",
       {"t:2: hot area variable 2 names page 3, which has no label",
        "t:3: GOTO_PAGE names page 9, which has no label"}},
      {"argument counts and expressions", L,
       "page 1\nMOVE_PEN 10\nLINE 1, 2, 3, SINX\nSET_VARIABLE 51=1\nSPECIAL 8\nWAIT\n"
       "CALC_A %B/0\nEND_OF_PAGE\n",
       {"t:2: MOVE_PEN takes 2 values (x, y), not 1",
        "t:3: LINE: 'SINX' is not an expression (error at character 4)",
        "t:4: SET_VARIABLE 51: variables are 1..50", "t:5: SPECIAL 8 is no operation (1..7, 10)",
        "t:6: WAIT takes 1 value (milliseconds), not 0"}},
      {"loops", L, "page 1\nREPEAT 2\nREPEAT 3\nEND_REPEAT\nEND_REPEAT\nREPEAT 2\nEND_OF_PAGE\n",
       {"t:3: REPEAT inside a REPEAT: loops do not nest", "t:5: END_REPEAT without its REPEAT",
        "t:6: REPEAT without END_REPEAT"}},
      {"text past the right edge and below row 429", L,
       "page 1\nMOVE_PEN 600, 0\nTEXT abcde\nTEXT abcdef\nMOVE_PEN 0, 402\nTEXT a\nTEXT b\n"
       "TEXT c\nMOVE_PEN -1, 0\nTEXT d\nEND_OF_PAGE\n",
       {"t:4: the text line runs past the right edge: 6 characters from x 600 end at x 647",
        "t:8: the text line at y 430 runs below row 429",
        "t:10: the text line starts outside the page area, at (-1,0)"}},
      {"blank runs and marks in the width", L,
       "page 1\nMOVE_PEN 560, 0\nTEXT ~a~" + std::string(9, ' ') + "\\x20\nEND_OF_PAGE\n",
       {"t:3: the text line runs past the right edge: 11 characters from x 560 end at x 647"}},
      {"the pen followed through a loop with registers", L,
       "page 1\nCALC_A 400\nREPEAT 3\nMOVE_PEN 10, %A\nTEXT x\nCALC_A %A+10\nEND_REPEAT\n"
       "LOAD_REGISTERS\nMOVE_PEN %C, %D\nTEXT y\nEND_OF_PAGE\n",
       {"t:5: the text line at y 420 runs below row 429",
        "t:10: the text line at y 434 runs below row 429"}},
      {"PLAIN_TEXT in the 8x8 font at size 2, then in a stroked font", L,
       "page 1\nMOVE_PEN 600, 0\nPLAIN_TEXT abcde\nCALC_A 2\nSPECIAL 5\nPLAIN_TEXT ab\n"
       "PLAIN_TEXT abc\nSPECIAL 3\nPLAIN_TEXT abcdefgh\nEND_OF_PAGE\n",
       {"t:7: the text runs past the right edge: 3 characters of 16 pixels from x 600 end at x 647"}},
      {"programs that want the launch word", L,
       "page 1\nRUN_PROGRAM PATRUN $LAUNCHWORD\nRUN_PROGRAM patrun.exe\n"
       "RUN_PROGRAM PCXSHOW $LAUNCHWORD A.PCX\nRUN_PROGRAM PCXSHOW A.PCX $LAUNCHWORD\n"
       "RUN_PROGRAM EDIT A.TXT\nEND_OF_PAGE\n",
       {"t:3: PATRUN starts only with $LAUNCHWORD as its first parameter",
        "t:4: PCXSHOW starts only with $LAUNCHWORD as its second parameter, after the picture"}},
      {"a pen the linter cannot know", L,
       "page 1\nMOVE_PEN 0, %A*1000\nTEXT x\nEND_OF_PAGE\n", {}},
      {"test commands in a lesson", L, "page 1\nANSWER 1\nQUESTION_COUNT 3\nEND_OF_PAGE\n",
       {"t:2: ANSWER is a command of test pages", "t:3: QUESTION_COUNT is a command of test pages"}},
      {"a clean test", T, Question(1, 2, 2) + Question(2, 4, 4), {}},
      {"questions not labelled 1..n", T, Question(1, 2, 1) + Question(3, 2, 1),
       {"t:11: question page 3: a test's questions are labelled 1..2 without gaps"}},
      {"one answer", T, Question(1, 1, 1),
       {"t:1: question 1 has fewer than two answers"}},
      {"a fifth answer and a CORRECT_ANSWER outside the answers", T,
       "page 1\nANSWER 1\nANSWER 5\nANSWER 2\nCORRECT_ANSWER 3\nANSWER_BUTTONS\nEND_OF_PAGE\n",
       {"t:3: ANSWER 5: answers are 1..4", "t:5: CORRECT_ANSWER 3 is not one of the answers 1..2"}},
      {"a missing answer, CORRECT_ANSWER and buttons", T,
       "page 1\nANSWER 1\nANSWER 3\nEND_OF_PAGE\n",
       {"t:1: question 1: answer 2 is missing", "t:1: question 1 has no CORRECT_ANSWER",
        "t:1: question 1 has no ANSWER_BUTTONS"}},
      {"a literal that is an expression", T,
       "page 1\nANSWER 1\nANSWER 1+1\nCORRECT_ANSWER 1\nANSWER_BUTTONS\nEND_OF_PAGE\n",
       {"t:1: question 1 has fewer than two answers",
        "t:3: ANSWER takes a plain decimal number, not '1+1'"}},
      {"an answer of five lines, one too wide", T,
       "page 1\nANSWER 1\nTEXT a\nTEXT b\nTEXT c\nTEXT d\nTEXT e\nANSWER 2\nTEXT " +
           std::string(62, 'x') + "\nCORRECT_ANSWER 1\nANSWER_BUTTONS\nEND_OF_PAGE\n",
       {"t:7: answer 1 has more than four lines and runs into answer 2",
        "t:9: the text line runs into the progress gauge at x 610: 62 characters from x 150 end "
        "at x 645"}},
      {"a question's text stops before the progress gauge", T,
       "page 1\nMOVE_PEN 150, 40\nTEXT " + std::string(57, 'x') + "\nTEXT " + std::string(58, 'x') +
           "\nANSWER 1\nANSWER 2\nCORRECT_ANSWER 1\nANSWER_BUTTONS\nEND_OF_PAGE\n",
       {"t:4: the text line runs into the progress gauge at x 610: 58 characters from x 150 end "
        "at x 613"}},
      {"QUESTION_COUNT after page 1", T,
       Question(1, 2, 1) + "page 2\nQUESTION_COUNT 4\n" + Question(2, 2, 1).substr(7),
       {"t:12: QUESTION_COUNT counts only from the time its page is asked; a test asks page 1 "
        "first, so it belongs there"}},
      {"sections of a test", T, "section 1\n" + Question(1, 2, 1).substr(7),
       {"t: a test has no sections"}},
      {"the section table", L, "sections 4, 2\npage 2\nEND_OF_PAGE\n",
       {"t: section page 4 has no label",
        "t: the section table is not in ascending order at page 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LintSource(c.source, c.kind), c.messages);
  }
}

TEST(Lint, PicturesOfThePackage) {
  tvtool::LintContext context;
  context.knowsPackage = true;
  context.packageFiles = {"BLOKI.CGV"};
  context.pictureAreas = {{"BLOKI.CGV", 3}};
  const std::string source =
      "page 1\nPICTURE bloki.cgv\nMARK_AREA 3\nMARK_AREA 4\nPICTURE INNY.CGV\nMARK_AREA 9\n"
      "RESET_PAGE\nEND_OF_PAGE\n";
  EXPECT_EQ(LintSource(source, ScriptKind::Lesson, context),
            (std::vector<std::string>{"t:4: MARK_AREA 4: the picture has 3 hot areas",
                                      "t:5: PICTURE INNY.CGV is not a file of the package"}));
}

TEST(Lint, Help) {
  struct HelpCase {
    const char* name;
    std::string source;
    std::vector<std::string> messages;
  };
  const HelpCase cases[] = {
      {"clean", "=== KINESKOP DELTA, KINESKOP\n~Kineskop~ delta.\n", {}},
      {"lower case", "=== Kineskop, ŻARÓWKA, żarówka\nx\n",
       {"h:1: the keyword 'Kineskop' is not in upper case (KINESKOP)",
        "h:1: the keyword 'żarówka' is not in upper case (ŻARÓWKA)"}},
      {"shadowed and repeated", "=== KINESKOP\na\n=== KINESKOP DELTA, KINESKOP\nb\n",
       {"h:3: the keyword 'KINESKOP DELTA' is shadowed: 'KINESKOP', earlier in the index, is "
        "linked first and splits it (give the longer phrase first)",
        "h:3: the keyword 'KINESKOP' is already used at line 1"}},
      {"too big for the window", "=== A\n" + std::string(48, 'x') + "\n~" + std::string(47, 'y') +
                                     "~\n1\n2\n3\n4\n5\n6\n7\n8\n",
       {"h:1: line 1 of the page has 48 characters; the help window shows 47",
        "h:1: the page has 10 lines; the help window shows 9"}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.name);
    Diag diag("h");
    tvtool::HelpSource help;
    ASSERT_TRUE(tvtool::CompileHelpSource(c.source, diag, help)) << diag.First();
    tvtool::LintHelp(help, diag);
    EXPECT_EQ(diag.messages, c.messages);
  }
}

// The build lints content/: it must stay clean.
TEST(Lint, ContentIsClean) {
  EXPECT_EQ(tvtool::LintTree(TVT_SOURCE_DIR "/content", ""), std::vector<std::string>{});
}

// A folder: pictures compiled for their names and hot areas, their own errors reported,
// script names checked against the topic table.
TEST(Lint, Folder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TVT_BINARY_DIR) / "lint_folder";
  fs::remove_all(dir);
  fs::create_directories(dir / "pictures");
  auto write = [&](const fs::path& p, std::string_view text) {
    ASSERT_TRUE(tvtool::WriteTextFile(p.string(), text));
  };
  write(dir / "pictures" / "A.cgvs", "rect 0 0 10 10\nhotarea 0 0 10 10 \"ok\"\n");
  write(dir / "pictures" / "B.cgvs", "hotarea 0 0 5 5 \"" + std::string(25, 'x') + "\"\n");
  write(dir / "BLOKPCZ.dats", "page 1\nPICTURE A.CGV\nMARK_AREA 2\nPICTURE B.CGV\nEND_OF_PAGE\n");
  write(dir / "WSTEP.tsts", "page 1\nEND_OF_PAGE\n");
  const std::vector<std::string> m = tvtool::LintTree(dir.string(), "");
  const std::string d = dir.string();
  ASSERT_EQ(m.size(), 7u) << ::testing::PrintToString(m);
  EXPECT_EQ(m[0].substr(d.size()), "/pictures/B.cgvs:1: balloon line 1 has 25 characters, at most 24");
  EXPECT_EQ(m[1].substr(d.size()), "/BLOKPCZ.dats:3: MARK_AREA 2: the picture has 1 hot areas");
  EXPECT_EQ(m[2].substr(d.size()), "/BLOKPCZ.dats:4: PICTURE B.CGV is not a file of the package");
  EXPECT_EQ(m[3].substr(d.size()),
            "/WSTEP.tsts: WSTEP is not the file key of a test topic, so the program never loads it");
}

}  // namespace

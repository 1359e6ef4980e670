// `tvtool preview` draws a lesson page or a test question exactly as the program shows
// it: page 2 of the sample lesson and question 1 of the sample test equal the program's
// own screenshots of them in the end-to-end runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

const std::string kTool = std::string(TVT_BINARY_DIR) + "/tools/tvtool/tvtool";

int RunTool(const std::string& args) {
  const int st = std::system((kTool + " " + args + " 2>/dev/null").c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The package with the frozen content of the end-to-end runs, whose screenshots are the
// references here too.
struct Frozen {
  testutil::Sandbox box;
  Frozen() { box.UseTestContent(); }
};

TEST(Preview, PageAsTheProgramDrawsIt) {
  Frozen f;
  const std::string out = std::string(TVT_BINARY_DIR) + "/preview_page2.png";
  ASSERT_EQ(RunTool("preview " + f.box.Path("WSTEP.DAT") + " 2 -o " + out), 0);
  testutil::ExpectMatchesGolden(out, "lesson_page2.png");
}

TEST(Preview, QuestionAsTheProgramAsksIt) {
  Frozen f;
  const std::string out = std::string(TVT_BINARY_DIR) + "/preview_question1.png";
  ASSERT_EQ(RunTool("preview " + f.box.Path("SCHBLOKM.TST") + " 1 -o " + out), 0);
  testutil::ExpectMatchesGolden(out, "test_question.png");
}

TEST(Preview, Refusals) {
  Frozen f;
  const std::string out = std::string(TVT_BINARY_DIR) + "/preview_refused.png";
  EXPECT_EQ(RunTool("preview " + f.box.Path("WSTEP.DAT") + " 999 -o " + out), 1);    // no such page
  EXPECT_EQ(RunTool("preview " + f.box.Path("WSTEP.DAT") + " x -o " + out), 1);      // not a number
  EXPECT_EQ(RunTool("preview " + f.box.Path("SCHBLOKM.TST") + " 4 -o " + out), 1);   // no question 4
  EXPECT_EQ(RunTool("preview " + f.box.Path("TV.GRS") + " 1 -o " + out), 1);         // not a script
}

}  // namespace

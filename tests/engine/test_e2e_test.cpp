// The whole road of the test block, headless, from the title screen with a fixed seed:
// TEST, a topic test with a right, a wrong and a right answer and the information window,
// its chart; the general test shortened to 5 questions with its own information window
// and chart; the menu's INFO with a reset; MENU back to the title screen, Esc.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

// The cues of the tone log in order: 'T' the right-answer tune (its first note, 330 Hz for
// 300 ms), 'S' the wrong-answer siren (its first step, 500 Hz for 1 ms, then 501 Hz).
std::string Cues(const std::string& log) {
  std::istringstream in(log);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string cues;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "330 300") cues += 'T';
    if (lines[i] == "500 1" && lines[i + 1] == "501 1") cues += 'S';
  }
  return cues;
}

TEST(TestBlockEndToEnd, TitleThroughBothTestsAndTheStatistics) {
  testutil::Sandbox box;
  box.UseTestContent();
  const std::string answer = "key Alt+1\nkey Enter\nkey Enter\n";  // a wrong one needs both
  std::string script =
      "click 125 430 left\n"     // TEST
      "shot menu.png\n"
      "click 105 205 left\n"     // Schemat blokowy: page 1 first
      "shot question.png\n"
      "key Alt+1\nkey Enter\n"   // right
      "key Alt+2\nkey Enter\n"   // wrong: the right answer painted
      "shot wrong.png\n"
      "key Enter\n"              // Kontynuacja
      "key Alt+I\n"              // the third question's counters: 1 right, 1 wrong
      "shot info.png\n"
      "key Esc\n"
      "key Alt+3\nkey Enter\n"   // right
      "shot chart.png\n"
      "key Esc\n";
  for (int i = 0; i < 5; ++i) script += "click 260 122 left\n";  // 10 down to 5
  script += "shot five.png\nclick 320 60 left\n";                 // the general test
  script += answer + answer + "key Alt+I\nshot general_info.png\nkey Esc\n";
  script += answer + answer;
  script += "key Alt+1\nkey Enter\nkey Enter\n"  // the fifth, wrong with this seed
            "shot general_chart.png\nkey Esc\n"
            "click 565 80 left\n"                 // INFO
            "shot stats.png\n"
            "click 526 83 left\n"                 // reset
            "shot reset.png\n"
            "key Esc\n"
            "click 565 120 left\n"                // MENU: the title screen
            "key Esc\n";
  const testutil::RunResult r =
      box.Run("TVTUTOR", {"/Q"}, script, {{"TVT_SEED", "7"}, {"TVT_TONES", "tones.txt"}});
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* name : {"menu", "question", "wrong", "info", "chart", "five", "general_info",
                           "general_chart", "stats", "reset"}) {
    SCOPED_TRACE(name);
    testutil::ExpectMatchesGolden(box.Path(std::string(name) + ".png"),
                                  std::string("test_") + name + ".png");
  }
  // The topic test: right, wrong, right; the general test's five answers follow.
  const std::string cues = Cues(box.Read("tones.txt"));
  EXPECT_EQ(cues.substr(0, 3), "TST") << cues;
  EXPECT_EQ(cues.size(), 8u) << cues;
}

}  // namespace

// The course as the package holds it, walked headless from the title screen by a real
// TVTUTOR with its real companions (no stand-in command interpreter):
//  - NAUKA, every topic of the learning menu in turn (Tab to its button, Enter), each lesson
//    to its end by Kontynuacja (PgDn). A page that starts a program lets it run with its
//    own input script: PCXSHOW's picture must be its source PNG exactly, the test card its
//    golden; the page must be on the screen again afterwards and the next page drawn, both
//    as `tvtool preview` draws them; every lesson must end in the learning menu.
//    The lessons go in three runs, one per column of the menu, so that ctest can run them
//    side by side.
//  - TEST, every topic test once (any answers: always the first), the statistics of all
//    of them, the general test at its shortest, out with exit status 0.
// The pages that start programs, the page counts and the question counts come from the
// compiled scripts, so the walk follows the course as it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/topics.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptKind;

constexpr uint8_t kRunProgram = 31;     // RUN_PROGRAM
constexpr uint8_t kQuestionCount = 42;  // QUESTION_COUNT

engine::ScriptStore Decode(size_t entry, ScriptKind kind) {
  const std::string file = std::string(TVT_PACKAGE_DIR) + "/" + engine::ScriptFileName(entry, kind);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  engine::ScriptStore store;
  EXPECT_EQ(engine::DecodeScript(bytes, store), engine::ScriptStatus::Ok) << file;
  return store;
}

// The lines of page p up to its END_OF_PAGE.
std::vector<std::string_view> PageLines(const engine::ScriptStore& s, unsigned p) {
  std::vector<std::string_view> lines;
  for (unsigned n = s.PageTable[p]; n >= 1 && n <= s.ScriptLineCount; ++n) {
    const std::string_view l = s.Line(n);
    if (engine::CommandCode(l) == engine::EndOfPageCode) break;
    lines.push_back(l);
  }
  return lines;
}

// A program a lesson page starts: its name and, for PCXSHOW, the picture.
struct Start {
  std::string program, picture;
};

struct LessonPage {
  uint16_t number;
  std::vector<Start> starts;
};

std::vector<LessonPage> LessonPages(size_t entry) {
  const engine::ScriptStore s = Decode(entry, ScriptKind::Lesson);
  std::vector<LessonPage> pages;
  for (unsigned p = 1; p <= engine::MaxPage; ++p) {
    if (s.PageTable[p] == 0) continue;
    LessonPage page{static_cast<uint16_t>(p), {}};
    for (std::string_view l : PageLines(s, p)) {
      if (engine::CommandCode(l) != kRunProgram) continue;
      std::istringstream words{std::string(engine::ArgumentText(l))};
      Start st;
      words >> st.program >> st.picture;
      if (st.program != "PCXSHOW") st.picture.clear();
      page.starts.push_back(st);
    }
    pages.push_back(page);
  }
  return pages;
}

// The questions a topic test asks: its QUESTION_COUNT on page 1 (asked first), else 10.
int QuestionsAsked(size_t entry) {
  const engine::ScriptStore s = Decode(entry, ScriptKind::Test);
  for (std::string_view l : PageLines(s, 1))
    if (engine::CommandCode(l) == kQuestionCount)
      return std::atoi(engine::CompactArgument(l).c_str());
  return 10;
}

std::string Repeat(const std::string& line, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += line;
  return out;
}

bool SameImage(const std::string& a, const std::string& b, std::string& why) {
  testutil::Image x, y;
  if (!testutil::ReadPng(a, x)) return why = "no picture " + a, false;
  if (!testutil::ReadPng(b, y)) return why = "no picture " + b, false;
  if (x.width != y.width || x.height != y.height) return why = "sizes differ", false;
  for (int v = 0; v < x.height; ++v)
    for (int u = 0; u < x.width; ++u)
      if (x.At(u, v) != y.At(u, v))
        return why = "first difference at (" + std::to_string(u) + "," + std::to_string(v) + ")", false;
  return true;
}

// The child scripts. PCXSHOW empties the key buffer before it waits, and the first key
// look of a headless run applies the script's first command: the wait lets that look pass.
// The card runs two seconds of its own clock, so its picture shows 10:00:02.
const std::map<std::string, std::string> kChildren = {
    {"TVT_INPUT_PCXSHOW", "picture.txt"}, {"TVT_SHOT_PCXSHOW", "picture-%n.png"},
    {"TVT_INPUT_PATTERN2", "card.txt"},   {"TVT_SHOT_PATTERN2", "card-%n.png"}};

// One column of the learning menu: buttons 1..7, 8..14, 15..21; the first run also takes
// WSTĘP, the button the menu focuses.
class CourseThroughPrograms : public ::testing::TestWithParam<int> {};

TEST_P(CourseThroughPrograms, EveryLessonToItsEndWithItsCompanions) {
  const int column = GetParam();
  testutil::Sandbox box;
  box.Write("picture.txt", "wait 10\nkey Enter\n");
  box.Write("card.txt", "wait 2000\nkey Esc\n");

  struct Check {
    std::string key;
    LessonPage page;
    std::string back, next;   // the shots after the page's programs and after Kontynuacja
    uint16_t nextPage = 0;    // 0: the lesson ended there
  };
  std::vector<Check> checks;
  std::vector<Start> starts;   // in the order the walk runs them
  std::vector<std::string> menus;
  bool faults = false, card = false;  // the group holds USZKODZENIA, OBRAZY KONTROLNE
  std::string script = "key Enter\n";  // NAUKA, the focused button of the title screen
  const int first = column == 0 ? 0 : 7 * column + 1, last = 7 * column + 7;
  for (int button = first; button <= last; ++button) {
    const size_t entry = button == 0 ? 1 : size_t(button) + 1;
    const std::string key(engine::TopicTable[entry - 1].key);
    const std::vector<LessonPage> pages = LessonPages(entry);
    faults = faults || key == "USZKODZ";
    card = card || key == "OBRKONTR";
    // The menu focuses WSTĘP (button 22) after every lesson; Tab goes on to button 1.
    script += Repeat("key Tab\n", size_t(button)) + "key Enter\n";
    for (size_t i = 0; i < pages.size(); ++i) {
      const LessonPage& p = pages[i];
      if (p.starts.empty()) {
        script += "key PgDn\n";
        continue;
      }
      Check c{key, p, key + "-" + std::to_string(p.number) + "-back.png",
              key + "-" + std::to_string(p.number) + "-next.png",
              i + 1 < pages.size() ? pages[i + 1].number : uint16_t{0}};
      script += "shot " + c.back + "\nkey PgDn\nshot " + c.next + "\n";
      starts.insert(starts.end(), p.starts.begin(), p.starts.end());
      checks.push_back(c);
    }
    menus.push_back("menu-" + key + ".png");
    script += "shot " + menus.back() + "\n";
  }
  script += "key Esc\nkey Esc\n";  // MENU, then the title screen's Esc ends the program

  const testutil::RunResult r = box.Run("TVTUTOR", {"/Q"}, script, kChildren);
  EXPECT_EQ(r.status, 0) << r.out;
  // Every program ended by its own script, none by running out of it.
  EXPECT_EQ(r.out.find("input script"), std::string::npos) << r.out;

  // Each start left its picture, in the order of the walk.
  int pictures = 0, cards = 0;
  for (const Start& st : starts) {
    SCOPED_TRACE(st.program + " " + st.picture);
    if (st.program == "PCXSHOW") {
      const std::string shot = box.Path("picture-" + std::to_string(++pictures) + ".png");
      const std::string stem = fs::path(st.picture).stem().string();
      std::string why;
      EXPECT_TRUE(SameImage(shot, std::string(TVT_SOURCE_DIR) + "/content/scripts/pcx/" + stem + ".png", why))
          << why;
    } else if (st.program == "PATRUN") {
      testutil::ExpectMatchesGolden(box.Path("card-" + std::to_string(++cards) + ".png"),
                                    "companion_card.png");
    } else {
      ADD_FAILURE() << "a lesson starts a program the walk does not know";
    }
  }
  EXPECT_FALSE(fs::exists(box.Path("picture-" + std::to_string(pictures + 1) + ".png")));
  EXPECT_FALSE(fs::exists(box.Path("card-" + std::to_string(cards + 1) + ".png")));
  // USZKODZENIA shows every fault picture of the package, OBRAZY KONTROLNE the card.
  if (faults) {
    for (const fs::directory_entry& e : fs::directory_iterator(TVT_PACKAGE_DIR)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("USZ", 0) != 0 || e.path().extension() != ".PCX") continue;
      bool shown = false;
      for (const Start& st : starts) shown = shown || st.picture == name;
      EXPECT_TRUE(shown) << name << " is in the package but no page shows it";
    }
  }
  if (card) {
    EXPECT_GT(cards, 0);
  }

  // Back in the lesson: the page as it was, then the next one as the program draws it.
  const std::string tvtool = std::string(TVT_BINARY_DIR) + "/tools/tvtool/tvtool";
  auto preview = [&](const std::string& key, uint16_t page) {
    const std::string out = key + "-" + std::to_string(page) + "-preview.png";
    const std::string cmd = "cd '" + box.Path("") + "' && '" + tvtool + "' preview " + key +
                            ".DAT " + std::to_string(page) + " -o " + out + " 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return box.Path(out);
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.key + " page " + std::to_string(c.page.number));
    std::string why;
    EXPECT_TRUE(SameImage(box.Path(c.back), preview(c.key, c.page.number), why)) << why;
    if (c.nextPage != 0) {
      EXPECT_TRUE(SameImage(box.Path(c.next), preview(c.key, c.nextPage), why)) << "next page: " << why;
    }
  }
  // Every lesson ended after its last page, in the learning menu.
  for (const std::string& m : menus) {
    SCOPED_TRACE(m);
    testutil::ExpectMatchesGolden(box.Path(m), "companion_menu.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Column, CourseThroughPrograms, ::testing::Values(0, 1, 2));

// The cues of the tone log in order: 'T' the right-answer tune (its first note, 330 Hz for
// 300 ms), 'S' the wrong-answer siren (its first step, 500 Hz for 1 ms, then 501 Hz).
std::string Cues(const std::string& log) {
  std::istringstream in(log);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string cues;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "330 300") cues += 'T';
    if (i + 1 < lines.size() && lines[i] == "500 1" && lines[i + 1] == "501 1") cues += 'S';
  }
  return cues;
}

TEST(CourseTests, EveryTestOnceThenTheStatisticsAndTheGeneralTest) {
  testutil::Sandbox box;
  // An answer: the first; Enter closes the notice. A wrong one then shows "Kontynuacja"
  // (208,440)-(380,470), pressed by the click; after a right one the next question or the
  // chart has no button there and the click does nothing.
  const std::string answer = "key Alt+1\nkey Enter\nclick 294 455 left\n";
  std::string script = "key Tab\nkey Enter\n";  // TEST, the title screen's second button
  std::vector<int> asked(engine::TopicCount + 1, 0);
  int total = 0;
  for (size_t entry = engine::FirstTopic(ScriptKind::Test); entry <= engine::TopicCount; ++entry) {
    asked[entry] = QuestionsAsked(entry);
    total += asked[entry];
    // The menu focuses button 1 (test entry 2) every time it is drawn.
    script += Repeat("key Tab\n", entry - 2) + "key Enter\n" + Repeat(answer, size_t(asked[entry])) +
              "key Esc\n";  // the chart of the block
  }
  // INFO: Left from button 1 goes to MENU, then to INFO.
  script += "key Left\nkey Left\nkey Enter\nshot statistics.png\nkey Esc\n";
  // The general test at 5 questions: the "fewer" button (245,110)-(275,135) five times, then
  // the big TEST button (245,25)-(395,95).
  script += Repeat("click 260 122 left\n", 5) + "click 320 60 left\n" + Repeat(answer, 5) +
            "shot general.png\nkey Esc\n";  // its chart
  script += "key Esc\nkey Esc\n";  // MENU, then out
  const testutil::RunResult r =
      box.Run("TVTUTOR", {"/Q"}, script, {{"TVT_SEED", "7"}, {"TVT_TONES", "tones.txt"}});
  EXPECT_EQ(r.status, 0) << r.out;

  // One cue an answer: every question of every block and the general test's five.
  const std::string cues = Cues(box.Read("tones.txt"));
  ASSERT_EQ(cues.size(), size_t(total + 5)) << cues;

  // The statistics: every topic's name in black (done), its bar as long as its share of
  // right answers (230 pixels for all right; the bar keeps its column x = 300 at none).
  testutil::Image chart;
  ASSERT_TRUE(testutil::ReadPng(box.Path("statistics.png"), chart));
  const uint32_t white = chart.At(299, 200);  // the chart's left line, colour 15
  const uint32_t red = chart.At(300, 14 * 2 + 79);
  size_t at = 0;
  for (size_t entry = 2; entry <= engine::TopicCount; ++entry) {
    SCOPED_TRACE(std::string(engine::TopicTable[entry - 1].key));
    const int top = int(14 * entry);
    const long right = std::count(cues.begin() + long(at), cues.begin() + long(at) + asked[entry], 'T');
    at += size_t(asked[entry]);
    int white_text = 0, ink = 0;
    const uint32_t ground = chart.At(290, top + 80);
    for (int y = top + 77; y <= top + 84; ++y)
      for (int x = 105; x <= 281; ++x) {
        white_text += chart.At(x, y) == white;
        ink += chart.At(x, y) != ground;
      }
    EXPECT_EQ(white_text, 0) << "the name is white: the test counts as not taken";
    EXPECT_GT(ink, 10);
    int end = -1;
    for (int y = top + 75; y <= top + 83; ++y)
      for (int x = 300; x <= 531; ++x)
        if (chart.At(x, y) == red) end = std::max(end, x);
    const int len = int(right * 230 / asked[entry]);
    EXPECT_EQ(end, std::min(300 + len, 529)) << right << " right of " << asked[entry];  // 530: the frame line
  }

  // The general test ends in the same chart window (without the menu's reset button at
  // x 515..537): its title bar as in the statistics.
  testutil::Image general;
  ASSERT_TRUE(testutil::ReadPng(box.Path("general.png"), general));
  int differ = 0;
  for (int y = 70; y <= 100; ++y)
    for (int x = 100; x <= 505; ++x) differ += general.At(x, y) != chart.At(x, y);
  EXPECT_EQ(differ, 0) << "the general test did not end in its chart";
}

}  // namespace

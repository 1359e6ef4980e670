// The course as the package holds it (built from content/, not the frozen test copy): every
// lesson walked from its first page by "Kontynuacja" must pass each of its pages once, in
// order, and end after the last (no page that ends the lesson early, no jump back); every
// question of every test, answered with its own key, must count as right; every hot area
// that leads somewhere must lead there when pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/toolkit/picture.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptKind;

class CourseWalk : public enginetest::EngineTest {
 protected:
  // The package's files, linked into the scratch folder that is the current directory.
  void UsePackage() {
    for (const fs::directory_entry& e : fs::directory_iterator(TVT_PACKAGE_DIR))
      fs::create_symlink(e.path(), fs::path(dir_) / e.path().filename());
    // A page that starts a program shows the page; the program is not run.
    Set("TVT_SHELL", "/bin/true");
  }

  static std::vector<uint16_t> Labelled(const engine::ScriptStore& s) {
    std::vector<uint16_t> pages;
    for (unsigned p = 1; p <= engine::MaxPage; ++p)
      if (s.PageTable[p] != 0) pages.push_back(uint16_t(p));
    return pages;
  }

  static engine::ScriptStore Decode(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    engine::ScriptStore store;
    EXPECT_EQ(engine::DecodeScript(bytes, store), engine::ScriptStatus::Ok) << file;
    return store;
  }

  // The CORRECT_ANSWER of question q (0 when it has none).
  static int RightAnswer(const engine::ScriptStore& s, uint16_t q) {
    for (unsigned n = s.PageTable[q]; n >= 1 && n <= s.ScriptLineCount; ++n) {
      const std::string_view l = s.Line(n);
      if (engine::CommandCode(l) == engine::EndOfPageCode) break;
      if (engine::CommandCode(l) == 26) return std::atoi(engine::CompactArgument(l).c_str());
    }
    return 0;
  }
};

TEST_F(CourseWalk, EveryLessonEndsAfterItsLastPage) {
  UsePackage();
  for (size_t n = engine::FirstTopic(ScriptKind::Lesson); n <= engine::TopicCount; ++n) {
    const engine::TopicEntry& topic = engine::TopicTable[n - 1];
    SCOPED_TRACE(std::string(topic.key));
    const engine::ScriptStore store = Decode(engine::ScriptFileName(n, ScriptKind::Lesson));
    const std::vector<uint16_t> pages = Labelled(store);
    std::string keys;
    for (size_t k = 0; k < 4 * pages.size() + 8; ++k) keys += "key PgDn\n";
    Begin(keys);
    tvt::LoadHelpIndex();
    tvt::Engine().HelpLinksActive = true;
    ASSERT_TRUE(tvt::LoadScript(topic.name, ScriptKind::Lesson));
    std::vector<uint16_t> walked;
    // Kontynuacja after the last page asks for the page after it, which has no label and
    // ends the lesson.
    for (uint16_t p = 1; p != 0 && store.PageTable[p] != 0 && walked.size() <= 2 * pages.size();) {
      walked.push_back(p);
      p = tvt::RunPage(p);
    }
    tvt::FreeScript();
    EXPECT_EQ(walked, pages) << "pages passed by Kontynuacja";
  }
}

// Every hot area a page gives a page to (SET_VARIABLE) leads there when it is pressed with
// the left button, and that page exists: the jumps a lesson's text asks the student for.
TEST_F(CourseWalk, EveryJumpOfAHotAreaLeadsToItsPage) {
  UsePackage();
  int jumps = 0;
  for (size_t n = engine::FirstTopic(ScriptKind::Lesson); n <= engine::TopicCount; ++n) {
    const engine::TopicEntry& topic = engine::TopicTable[n - 1];
    const engine::ScriptStore store = Decode(engine::ScriptFileName(n, ScriptKind::Lesson));
    for (uint16_t page : Labelled(store)) {
      SCOPED_TRACE(std::string(topic.key) + " page " + std::to_string(page));
      // The page once, to learn its hot areas and the pages they lead to.
      Begin("key Esc\nkey Esc\nkey Esc\n");
      ASSERT_TRUE(tvt::LoadScript(topic.name, ScriptKind::Lesson));
      tvt::RunPage(page);
      const tvt::PictureState areas = tvt::Pictures();
      const auto variables = tvt::Engine().ScriptVariables;
      tvt::FreeScript();
      for (int a = 1; a <= areas.HotAreaCount && a <= 50; ++a) {
        const int target = variables[size_t(a)];
        if (target <= 0) continue;
        SCOPED_TRACE("hot area " + std::to_string(a));
        EXPECT_NE(store.PageTable[std::min(target, int(engine::MaxPage))], 0) << "leads to page " << target << ", which has no label";
        // A point of the area that no earlier area covers (the first area hit is taken).
        const tvt::HotArea& h = areas.HotAreaTable[size_t(a)];
        int px = -1, py = -1;
        for (int y = h.AreaY1 + 1; y < h.AreaY2 && px < 0; ++y)
          for (int x = h.AreaX1 + 1; x < h.AreaX2 && px < 0; ++x) {
            bool earlier = false;
            for (int b = 1; b < a && !earlier; ++b) {
              const tvt::HotArea& o = areas.HotAreaTable[size_t(b)];
              earlier = o.AreaX1 < x && x < o.AreaX2 && o.AreaY1 < y && y < o.AreaY2;
            }
            if (!earlier) px = x, py = y;
          }
        if (px < 0) continue;  // wholly under earlier areas: a balloon-only part
        Begin("click " + std::to_string(px) + " " + std::to_string(py) + " left\nkey Esc\nkey Esc\n");
        ASSERT_TRUE(tvt::LoadScript(topic.name, ScriptKind::Lesson));
        EXPECT_EQ(tvt::RunPage(page), target);
        tvt::FreeScript();
        ++jumps;
      }
    }
  }
  EXPECT_GT(jumps, 0) << "no lesson page has a jump";  // the walk found the pictures
}

TEST_F(CourseWalk, EveryQuestionTakesItsRightAnswer) {
  UsePackage();
  for (size_t n = engine::FirstTopic(ScriptKind::Test); n <= engine::TopicCount; ++n) {
    const engine::TopicEntry& topic = engine::TopicTable[n - 1];
    SCOPED_TRACE(std::string(topic.key));
    const engine::ScriptStore store = Decode(engine::ScriptFileName(n, ScriptKind::Test));
    const std::vector<uint16_t> questions = Labelled(store);
    std::string keys;
    for (uint16_t q : questions)
      keys += "key Alt+" + std::to_string(RightAnswer(store, q)) + "\nkey Enter\n";
    Begin(keys + "key Esc\nkey Esc\n");
    tvt::ResetTests();
    tvt::Loader().DrawTestScreen = tvt::DrawTestScreen;
    tvt::Engine().HelpLinksActive = false;
    ASSERT_TRUE(tvt::LoadScript(topic.name, ScriptKind::Test));
    for (uint16_t q : questions) {
      SCOPED_TRACE("question " + std::to_string(q));
      const uint16_t right = tvt::Tests().RightInBlock;
      tvt::ShowProgress(0);
      EXPECT_NE(tvt::AskQuestion(q), 0);
      EXPECT_EQ(tvt::Tests().RightInBlock, right + 1);
    }
    tvt::FreeScript();
  }
}

}  // namespace

// The whole road of a lesson, headless, from the title screen: NAUKA, the introduction,
// its first page with a balloon and a help window, the next page, Page Up back to the
// section start, MENU to the learning menu, MENU to the title screen, Esc.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

TEST(LessonEndToEnd, TitleToLessonAndBack) {
  testutil::Sandbox box;
  box.UseTestContent();
  const std::string script =
      "click 125 360 left\n"    // NAUKA
      "shot menu.png\n"
      "click 75 55 left\n"      // WSTĘP
      "shot page1.png\n"
      "click 180 240 right\n"   // the tuner's balloon
      "shot balloon.png\n"
      "key Esc\n"
      "click 400 69 left\n"     // the link on "kineskop"
      "shot help.png\n"
      "key Esc\n"
      "key PgDn\n"
      "shot page2.png\n"
      "key PgUp\n"              // back to the start of the section: page 1
      "shot back.png\n"
      "click 35 455 left\n"     // MENU: the learning menu with its text title
      "shot menu2.png\n"
      "click 565 55 left\n"     // MENU: the title screen
      "shot title.png\n"
      "key Esc\n";
  const testutil::RunResult r = box.Run("TVTUTOR", {"/Q"}, script);
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* name : {"menu", "page1", "balloon", "help", "page2", "back", "menu2"}) {
    SCOPED_TRACE(name);
    testutil::ExpectMatchesGolden(box.Path(std::string(name) + ".png"),
                                  std::string("lesson_") + name + ".png");
  }
}

// A lesson file larger than the free memory gets the memory message without being read:
// a 3 GB file (sparse) under a 1 GB limit of memory shows the same box as a file just
// over the memory figure (600000 bytes by default).
TEST(LessonEndToEnd, HugeLessonGetsTheMemoryMessageUnread) {
  const std::string script =
      "click 125 360 left\nclick 75 55 left\nshot memory.png\nkey Enter\nclick 565 55 left\nkey Esc\n";
  testutil::Sandbox huge, large;
  std::filesystem::resize_file(huge.Path("WSTEP.DAT"), 3ull << 30);
  std::filesystem::resize_file(large.Path("WSTEP.DAT"), 700000);
#if TVT_SANITIZE
  // AddressSanitizer's shadow memory needs terabytes of address space, which no such limit
  // leaves: its allocator's own limit stands in, and an allocation over it is a report.
  huge.launcher = "env ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:max_allocation_size_mb=1000\"";
#else
  huge.launcher = "prlimit --as=1000000000";
#endif
  const testutil::RunResult a = huge.Run("TVTUTOR", {"/Q"}, script);
  const testutil::RunResult b = large.Run("TVTUTOR", {"/Q"}, script);
  EXPECT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(b.status, 0) << b.out;
  testutil::Image ia, ib;
  ASSERT_TRUE(testutil::ReadPng(huge.Path("memory.png"), ia));
  ASSERT_TRUE(testutil::ReadPng(large.Path("memory.png"), ib));
  EXPECT_TRUE(ia.rgb == ib.rgb);
}

}  // namespace

// Lesson pages that start companion programs, headless from the title screen: page 4 runs
// PATRUN, which runs the test card under its run name with its own input script; page 5
// shows a PCX picture with PCXSHOW. Both come back to the lesson, and the learning menu
// sets up the screen again as the pages asked (REQUEST_GRAPHICS_RESET).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

TEST(LessonEndToEnd, CompanionProgramsAndBack) {
  testutil::Sandbox box;
  box.UseTestContent();
  box.Write("card.txt", "wait 2000\nkey Esc\n");      // the card runs two seconds
  // Any key ends the picture; PCXSHOW first empties the key buffer, and that first look
  // would take the script's first command, so a wait goes first.
  box.Write("picture.txt", "wait 10\nkey Enter\n");
  const std::string script =
      "click 125 360 left\n"   // NAUKA
      "click 75 55 left\n"     // WSTĘP
      "key PgDn\n"
      "key PgDn\n"
      "key PgDn\n"             // page 4: PATRUN and the test card
      "wait 1200\n"            // page 3 left the display dark for a second
      "shot page4.png\n"
      "key PgDn\n"             // page 5: PCXSHOW and the picture tube
      "shot page5.png\n"
      "click 35 455 left\n"    // MENU: the learning menu, drawn on a fresh screen
      "shot menu.png\n"
      "click 565 55 left\n"    // MENU: the title screen
      "key Esc\n";
  const testutil::RunResult r =
      box.Run("TVTUTOR", {"/Q"}, script,
              {{"TVT_INPUT_PATTERN2", "card.txt"}, {"TVT_SHOT_PATTERN2", "card.png"},
               {"TVT_INPUT_PCXSHOW", "picture.txt"}, {"TVT_SHOT_PCXSHOW", "picture.png"},
               {"TVT_SHOT_PATRUN", "patrun.png"}});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("input script"), std::string::npos) << "a child ran out of its script: " << r.out;

  // The launcher gave the card its installed name back.
  EXPECT_TRUE(std::filesystem::exists(box.Path("PATTERN2.DLL")));
  EXPECT_FALSE(std::filesystem::exists(box.Path("PATTERN2.EXE")));

  // The children drew what they should: the card at 10:00:02 of its own clock, and the
  // picture exactly as its source.
  testutil::ExpectMatchesGolden(box.Path("card.png"), "companion_card.png");
  testutil::Image shown, source;
  ASSERT_TRUE(testutil::ReadPng(box.Path("picture.png"), shown));
  ASSERT_TRUE(testutil::ReadPng(std::string(TVT_SOURCE_DIR) + "/content/scripts/pcx/KINESKOP.png", source));
  EXPECT_EQ(shown.rgb, source.rgb);

  for (const char* name : {"page4", "page5", "menu"}) {
    SCOPED_TRACE(name);
    testutil::ExpectMatchesGolden(box.Path(std::string(name) + ".png"),
                                  std::string("companion_") + name + ".png");
  }
}

}  // namespace

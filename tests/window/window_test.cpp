// The real window against its headless twin: run.sh plays an input script into a program in
// both backends and compares the pictures exactly (window_demo, then TVTUTOR itself).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

TEST(RealWindow, ShowsWhatTheHeadlessRunShows) {
  std::string out = std::string(TVT_BINARY_DIR) + "/window_demo_run";
  std::string cmd = "rm -rf '" + out + "' && sh '" WINDOW_DIR "/run.sh' -o '" + out + "' '" WINDOW_DIR
                    "/demo.script' '" WINDOW_DEMO "'";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no virtual X display here (Xvfb, xdotool, ImageMagick)";
  EXPECT_EQ(WEXITSTATUS(st), 0) << "see the pictures in " << out;
}

// With its sound on: a machine without a sound device gets at most one line about it,
// not the sound libraries' own reports.
TEST(RealWindow, TvtutorShowsWhatTheHeadlessRunShows) {
  std::string out = std::string(TVT_BINARY_DIR) + "/window_tvtutor_run";
  std::string cmd = "rm -rf '" + out + "' && TVT_WINDOW_AUDIO=1 sh '" WINDOW_DIR "/run.sh' -o '" + out +
                    "' -C '" TVT_PACKAGE_DIR "' '" WINDOW_DIR "/tvtutor.script' '" TVT_PACKAGE_DIR
                    "/TVTUTOR' /Q";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no virtual X display here (Xvfb, xdotool, ImageMagick)";
  EXPECT_EQ(WEXITSTATUS(st), 0) << "see the pictures in " << out;
  std::ifstream log(out + "/window.log");
  std::string line, sound;
  int soundLines = 0;
  while (std::getline(log, line)) {
    EXPECT_EQ(line.find("ALSA"), std::string::npos) << line;
    if (line.find("sound") != std::string::npos) ++soundLines;
  }
  EXPECT_LE(soundLines, 1);
}

// A companion program's window closes: the keyboard comes back to TVTUTOR's window, with
// no window manager to hand it over.
TEST(RealWindow, FocusComesBackAfterACompanion) {
  std::string cmd = "sh '" WINDOW_DIR "/focus.sh' '" TVT_PACKAGE_DIR "' '" TVT_TEST_CONTENT_DIR "'";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no virtual X display here (Xvfb, xdotool)";
  EXPECT_EQ(WEXITSTATUS(st), 0);
}

// The X server goes away under the program (display_lost.sh): it ends, never hangs on its
// way out waiting for the gone display.
TEST(RealWindow, TvtutorEndsWhenTheDisplayGoesAway) {
  std::string cmd = "sh '" WINDOW_DIR "/display_lost.sh' '" TVT_PACKAGE_DIR "'";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no virtual X display here (Xvfb, xdotool)";
  EXPECT_EQ(WEXITSTATUS(st), 0);
}

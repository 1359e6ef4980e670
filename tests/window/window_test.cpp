// The real window against its headless twin: run.sh plays an input script into a program in
// both backends and compares the pictures exactly (window_demo, then TVTUTOR itself).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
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

TEST(RealWindow, TvtutorShowsWhatTheHeadlessRunShows) {
  std::string out = std::string(TVT_BINARY_DIR) + "/window_tvtutor_run";
  std::string cmd = "rm -rf '" + out + "' && sh '" WINDOW_DIR "/run.sh' -o '" + out + "' -C '" TVT_PACKAGE_DIR
                    "' '" WINDOW_DIR "/tvtutor.script' '" TVT_PACKAGE_DIR "/TVTUTOR' /Q";
  int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  if (WEXITSTATUS(st) == 77) GTEST_SKIP() << "no virtual X display here (Xvfb, xdotool, ImageMagick)";
  EXPECT_EQ(WEXITSTATUS(st), 0) << "see the pictures in " << out;
}

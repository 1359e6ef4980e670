// The real window against its headless twin: run.sh plays demo.script into window_demo in
// both backends and compares the pictures exactly.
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

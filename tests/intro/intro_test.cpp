// The intro: its line operation, TV.SCR read from bytes, and whole runs of TVTUTOR without
// "/Q", headless, against the picture the intro is made from.
#include "tvtutor/intro/intro.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/screen.h"
#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Drawn(uint8_t colour) {
  Pixels p;
  const platform::Screen& s = platform::TheScreen();
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.pixels[y * s.width + x] == colour) p.insert({x, y});
  return p;
}

TEST(IntroLine, StartDrawnEndNot) {
  struct Case { int x1, y1, x2, y2; size_t count; std::pair<int, int> first, last; };
  const Case cases[] = {
      {127, 43, 127, 80, 37, {127, 43}, {127, 79}},   // rows 43..79
      {100, 27, 210, 27, 110, {100, 27}, {209, 27}},  // columns 100..209
      {153, 39, 173, 80, 41, {153, 39}, {173, 79}},   // the V's stroke: 41 steps down
      {5, 5, 5, 5, 0, {}, {}},                        // n = 0: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    platform::SetScreenMode(platform::VideoMode::Mcga320x200x256);
    tvt::IntroLine(c.x1, c.y1, c.x2, c.y2, 77);
    const Pixels p = Drawn(77);
    EXPECT_EQ(p.size(), c.count);
    if (c.count) {
      EXPECT_TRUE(p.count(c.first));
      EXPECT_TRUE(p.count(c.last));
      EXPECT_FALSE(p.count({c.x2, c.y2}));
    }
  }
}

TEST(IntroPicture, ShortFileLeavesTheRestBlack) {
  std::vector<uint8_t> file(768 + 10, 0);
  file[3] = 63;          // colour 1 red
  file[768] = 5;         // first pixel
  file[777] = 9;         // last byte the file has
  tvt::IntroPicture pic;
  tvt::DecodeIntroPicture(file, pic);
  EXPECT_EQ(pic.palette[3], 63);
  EXPECT_EQ(pic.pixels[0], 5);
  EXPECT_EQ(pic.pixels[9], 9);
  EXPECT_EQ(pic.pixels[10], 0);
  tvt::DecodeIntroPicture(std::vector<uint8_t>(100, 7), pic);  // not even a palette
  EXPECT_EQ(pic.palette[99], 7);
  EXPECT_EQ(pic.palette[100], 0);
}

bool InSparkleRectangle(int x, int y) { return x >= 100 && x <= 209 && y >= 27 && y <= 94; }
bool InName(int x, int y) { return x >= 152 && x < 232 && y >= 131 && y < 147; }

TEST(IntroRun, GradientLettersAndTheUntouchedPicture) {
  testutil::Sandbox box;
  // The first look at the keyboard ends the sparkles; the fade runs its full time; the
  // shot is taken in the final pause.
  auto r = box.Run("TVTUTOR", {}, "wait 7000\nwait 10\nshot intro.png\nkey Esc\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::ExpectMatchesGolden(box.Path("intro.png"), "intro.png");

  testutil::Image shot, art;
  ASSERT_TRUE(testutil::ReadPng(box.Path("intro.png"), shot));
  ASSERT_TRUE(testutil::ReadPng(std::string(TVT_SOURCE_DIR) + "/content/art/intro.png", art));
  ASSERT_EQ(shot.width, 320);
  int differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (!InSparkleRectangle(x, y) && !InName(x, y) && y * 320 + x < 62976 &&
          shot.At(x, y) != art.At(x, y))
        ++differ;
  // The end of row 196 and rows 197..199 lie beyond the file's picture: colour 0.
  EXPECT_EQ(shot.At(256, 196), 0u);
  EXPECT_EQ(shot.At(319, 199), 0u);
  EXPECT_EQ(differ, 0) << "pixels outside the sparkle rectangle and the name changed";
  // Inside: the gradient, one colour a row (row 27 + i in colour 2i), and white letters.
  for (int y = 27; y <= 94; ++y) {
    EXPECT_EQ(shot.At(100, y), shot.At(209, y)) << "row " << y;
    EXPECT_NE(shot.At(100, y), 0xFFFFFFu);
  }
  EXPECT_EQ(shot.At(129, 60), 0xFFFFFFu);  // the T's stem
  EXPECT_EQ(shot.At(120, 40), 0xFFFFFFu);  // its bar
}

TEST(IntroRun, KeysAreConsumed) {
  testutil::Sandbox box;
  // Tab during the sparkles ends them; it must not reach the main menu, whose focus stays
  // on "NAUKA".
  auto r = box.Run("TVTUTOR", {}, "key Tab\nwait 10000\nshot menu.png\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::Image menu;
  ASSERT_TRUE(testutil::ReadPng(box.Path("menu.png"), menu));
  ASSERT_EQ(menu.width, 640);
  EXPECT_EQ(menu.At(49, 339), 0xFFFFFFu);   // ring around "NAUKA"
  EXPECT_NE(menu.At(49, 409), 0xFFFFFFu);   // none around "TEST"
}

TEST(IntroRun, NoPictureNoIntro) {
  testutil::Sandbox box;
  box.Remove("TV.SCR");
  auto r = box.Run("TVTUTOR", {}, "shot menu.png\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::Image menu;
  ASSERT_TRUE(testutil::ReadPng(box.Path("menu.png"), menu));
  EXPECT_EQ(menu.width, 640);  // straight to the title screen
}

}  // namespace

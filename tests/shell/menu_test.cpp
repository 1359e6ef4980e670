// The title screen and the main menu, headless: drawn pixel for pixel, focus movement,
// the exit question and the windows that must restore what they covered.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "tests/common/golden.h"
#include "tests/common/run_program.h"

namespace {

using testutil::Image;
using testutil::ReadPng;
using testutil::Sandbox;

constexpr uint32_t kWhite = 0xFFFFFF;

Image Shot(const Sandbox& box, const std::string& name) {
  Image img;
  EXPECT_TRUE(ReadPng(box.Path(name), img)) << name;
  return img;
}

// The colour of the title screen's background (light blue), read off the screen itself.
uint32_t Background(const Image& img) { return img.At(5, 5); }

TEST(MainMenu, TitleScreen) {
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"}, "shot title.png\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::ExpectMatchesGolden(box.Path("title.png"), "title.png");
  Image img = Shot(box, "title.png");
  EXPECT_EQ(img.At(0, 0), kWhite);        // outline of the screen
  EXPECT_EQ(img.At(639, 479), kWhite);
  EXPECT_EQ(img.At(48, 338), kWhite);     // focus ring on "NAUKA"
  EXPECT_EQ(img.At(49, 339), kWhite);
  EXPECT_EQ(img.At(48, 408), Background(img));  // and on nothing else
}

// A title picture that is there but cannot be read gets the text title, as a missing one.
TEST(MainMenu, UnreadableTitlePictureGivesTheTextTitle) {
  Sandbox missing, broken;
  missing.Remove("RESOURC5.CGV");
  broken.Remove("RESOURC5.CGV");
  // The file is there but cannot be read; root reads every file, so it runs without the
  // capabilities that let it.
  broken.Write("RESOURC5.CGV", missing.Read("TV.GRS").substr(0, 16));
  std::filesystem::permissions(broken.Path("RESOURC5.CGV"), std::filesystem::perms::none);
  if (::geteuid() == 0) broken.launcher = "setpriv --bounding-set=-dac_override,-dac_read_search";
  for (const Sandbox* box : {&missing, &broken}) {
    auto r = box->Run("TVTUTOR", {"/Q"}, "shot title.png\nkey Esc\n");
    ASSERT_EQ(r.status, 0) << r.out;
  }
  const Image a = Shot(missing, "title.png"), b = Shot(broken, "title.png");
  EXPECT_TRUE(a.rgb == b.rgb);
  EXPECT_NE(a.At(300, 150), b.At(5, 5));  // the title text is there
}

TEST(MainMenu, FocusMovesByTheTable) {
  // Ring corners (X1 - 1, Y1 - 1) of the five buttons in their table order.
  const std::pair<int, int> ring[6] = {{0, 0}, {49, 339}, {49, 409}, {439, 349}, {529, 349}, {349, 349}};
  struct Case { const char* keys; int focused; };
  const Case cases[] = {
      {"key Tab\n", 2},
      {"key Tab\nkey Tab\n", 5},
      {"key Down\nkey Right\nkey Tab\n", 3},
      {"key Tab\nkey Tab\nkey Tab\nkey Tab\n", 4},
      {"key Up\n", 4},
      {"key Left\nkey Left\n", 3},
      {"key Tab\nkey Up\n", 1},
      {"key F1\nkey x\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Sandbox box;
    auto r = box.Run("TVTUTOR", {"/Q"}, std::string(c.keys) + "shot f.png\nkey Esc\n");
    ASSERT_EQ(r.status, 0) << r.out;
    Image img = Shot(box, "f.png");
    for (int b = 1; b <= 5; ++b)
      EXPECT_EQ(img.At(ring[b].first, ring[b].second) == kWhite, b == c.focused) << "button " << b;
  }
}

TEST(MainMenu, ExitQuestion) {
  Sandbox box;
  // Left click on the exit button asks; "TAK" ends.
  auto yes = box.Run("TVTUTOR", {"/Q"}, "click 560 390\nshot q.png\nclick 262 275\n");
  EXPECT_EQ(yes.status, 0) << yes.out;
  testutil::ExpectMatchesGolden(box.Path("q.png"), "exit-question.png");

  // Right click asks too; "NIE" goes back to the menu, where Tab only moves the focus.
  auto no = box.Run("TVTUTOR", {"/Q"},
                    "click 560 390 right\nclick 377 275\nkey Tab\nshot n.png\nkey Esc\n");
  EXPECT_EQ(no.status, 0) << no.out;
  Image n = Shot(box, "n.png");
  EXPECT_EQ(n.At(49, 409), kWhite);
  EXPECT_EQ(n.At(200, 200), Background(n));  // the box is gone

  // The keyboard cannot answer the question: the script runs out waiting for the pointer.
  auto keys = box.Run("TVTUTOR", {"/Q"}, "click 560 390\nkey Enter\nkey Esc\n");
  EXPECT_EQ(keys.status, 3);
}

TEST(MainMenu, PressesThatChooseNothing) {
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"},
                   "shot a.png\n"
                   "click 560 390 middle\n"                       // middle button: ignored
                   "press 560 390\nwait 50\nmove 300 200\nwait 50\nrelease\n"  // left off before release
                   "click 300 200\n"                              // outside every button
                   "shot b.png\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  Image a = Shot(box, "a.png"), b = Shot(box, "b.png");
  EXPECT_EQ(a.rgb, b.rgb);
}

TEST(MainMenu, WindowsRestoreWhatTheyCovered) {
  struct Case { const char* focus; const char* open; const char* close; const char* golden; };
  const Case cases[] = {
      {"key Tab\nkey Tab\nkey Tab\n", "key Enter\n", "key Esc\n", "information.png"},
      {"key Tab\nkey Tab\nkey Tab\n", "key Enter\n", "click 113 113\n", "information.png"},
      {"key Tab\nkey Tab\n", "key Enter\n", "key Esc\n", "options-by-keys.png"},
      {"", "click 380 390\n", "click 163 113\n", "options.png"},
      {"", "click 380 390\n", "key Enter\n", "options.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + c.open + c.close);
    Sandbox box;
    auto r = box.Run("TVTUTOR", {"/Q"},
                     std::string(c.focus) + "shot before.png\n" + c.open + "shot open.png\n" + c.close +
                         "shot after.png\nkey Esc\n");
    ASSERT_EQ(r.status, 0) << r.out;
    testutil::ExpectMatchesGolden(box.Path("open.png"), c.golden);
    EXPECT_EQ(Shot(box, "before.png").rgb, Shot(box, "after.png").rgb);
  }
}

TEST(Options, FieldsFollowTheKeys) {
  // "-" from MAX shows 12, Down moves to the second printer type, Alt+D clears the box;
  // "+" at MAX and Up at type 1 change nothing.
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"},
                   "click 380 390\nkey Right\nkey Up\nkey Left\nkey Down\nkey Alt+D\n"
                   "shot changed.png\nkey Esc\n"
                   "click 380 390\nshot reopened.png\nkey Esc\nkey Esc\n");
  ASSERT_EQ(r.status, 0) << r.out;
  testutil::ExpectMatchesGolden(box.Path("changed.png"), "options-changed.png");
  // Esc undid all three settings.
  testutil::ExpectMatchesGolden(box.Path("reopened.png"), "options.png");
}

}  // namespace

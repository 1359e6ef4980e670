// How the headless input script meets the program's polling: key tests, pointer queries
// as the toolkit's event wait and button tracking make them, and the blocking waits.
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/keys.h"

namespace platform {
namespace {

// The program's event wait: a key test and a button query a pass, a second query for
// the position of a press, then a sleep until something changes.
struct Event {
  bool isKey = false;
  uint16_t key = 0;
  int x = 0, y = 0;
  int button = 3;   // 0 left, 1 right, 2 middle, 3 none
};

Event WaitAny() {
  for (;;) {
    Event e;
    bool gotKey = false;
    if (KeyPressed()) {
      e.key = ReadKey();
      gotKey = true;
    }
    if (QueryPointer().buttons) {
      PointerState p = QueryPointer();
      Event ev;
      ev.x = p.x;
      ev.y = p.y;
      if (p.buttons & 1) ev.button = 0;
      if (p.buttons & 2) ev.button = 1;
      if (p.buttons & 4) ev.button = 2;
      return ev;
    }
    if (gotKey) {
      e.isKey = true;
      return e;
    }
    WaitInput();
  }
}

// Button tracking: the states seen until every button is up.
std::vector<PointerState> Track() {
  std::vector<PointerState> seen;
  do seen.push_back(QueryPointer());
  while (seen.back().buttons && seen.size() < 100);
  return seen;
}

using HeadlessInput = HeadlessTest;

TEST_F(HeadlessInput, ClickIsAPressAtItsPlaceThatTrackingSeesReleased) {
  StartWith("click 60 360\nclick 500 20 right\nkey Esc\n");
  ASSERT_TRUE(PointerPresent());
  Event e = WaitAny();
  EXPECT_FALSE(e.isKey);
  EXPECT_EQ(e.button, 0);
  EXPECT_EQ(e.x, 60);
  EXPECT_EQ(e.y, 360);
  std::vector<PointerState> t = Track();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].x, 60);

  e = WaitAny();
  EXPECT_EQ(e.button, 1);
  EXPECT_EQ(e.x, 500);
  EXPECT_EQ(Track().size(), 1u);

  e = WaitAny();
  EXPECT_TRUE(e.isKey);
  EXPECT_EQ(e.key, key::Esc);
}

TEST_F(HeadlessInput, PressMoveReleaseDriveTrackingStepByStep) {
  StartWith("press 60 360 left\nmove 70 365\nmove 300 300\nrelease\nkey Enter\n");
  Event e = WaitAny();
  EXPECT_EQ(e.button, 0);
  EXPECT_EQ(e.x, 60);
  std::vector<PointerState> t = Track();
  // Tracking starts after the press was read; then each state is seen, in order.
  std::vector<std::tuple<int, int, int>> distinct;
  for (const PointerState& p : t)
    if (distinct.empty() || distinct.back() != std::tuple(p.x, p.y, int(p.buttons)))
      distinct.emplace_back(p.x, p.y, p.buttons);
  std::vector<std::tuple<int, int, int>> want = {{70, 365, 1}, {300, 300, 1}, {300, 300, 0}};
  EXPECT_EQ(distinct, want);
  EXPECT_EQ(WaitAny().key, key::Enter);
}

TEST_F(HeadlessInput, KeyTestsWaitUntilThePointerStateHasBeenSeen) {
  StartWith("click 10 20\nkey Esc\n");
  struct Step { char call; bool keyOrButton; } steps[] = {
      {'k', false},  // applies the click
      {'k', false},  // the press is not seen yet: nothing more is applied
      {'p', true}, {'p', true},    // the wait and the read of the press
      {'p', false},                // tracking: the release is applied and seen
      {'k', false}, {'p', false},  // the release is seen a second time
      {'k', true},                 // now the key
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    bool got = s.call == 'k' ? KeyPressed() : QueryPointer().buttons != 0;
    EXPECT_EQ(got, s.keyOrButton);
  }
  EXPECT_EQ(ReadKey(), key::Esc);
}

TEST_F(HeadlessInput, KeysOnlyScriptMeansNoPointer) {
  StartWith("type aą\nkey KpPlus\n");
  EXPECT_FALSE(PointerPresent());
  EXPECT_EQ(QueryPointer().buttons, 0);
  EXPECT_EQ(ReadKey(), 0x1E61);
  EXPECT_EQ(ReadKey(), 0x0086);
  EXPECT_EQ(ReadKey(), key::KpPlus);
}

TEST_F(HeadlessInput, ProgramsOwnScriptComesFirst) {
  std::ofstream(Path("general.txt")) << "key Esc\n";
  Set("TVT_INPUT", Path("general.txt"));
  StartWith("key Enter\n", "TVT_INPUT_TEST");
  EXPECT_EQ(ReadKey(), key::Enter);
}

TEST_F(HeadlessInput, KeyBufferKeepsSixteenKeysAndMore) {
  StartWith("");
  // Keys that arrive while the program is busy pile up in the buffer.
  for (int i = 0; i < 20; ++i) input::PushKey(static_cast<uint16_t>(0x3B00 + ((i % 10) << 8)));
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(KeyPressed()) << i;
    EXPECT_EQ(ReadKey(), 0x3B00 + ((i % 10) << 8)) << i;
  }
}

TEST_F(HeadlessInput, ScriptUsedUpInAWaitEndsWithStatus3AndWritesTheShot) {
  Set("TVT_SHOT", Path("last.png"));
  StartWith("key Esc\n");
  EXPECT_EQ(ReadKey(), key::Esc);
  EXPECT_EXIT(WaitInput(), ::testing::ExitedWithCode(3), "used up");
  EXPECT_EXIT(ReadKey(), ::testing::ExitedWithCode(3), "used up");
  std::ifstream shot(Path("last.png"));
  EXPECT_TRUE(shot.good());
}

TEST_F(HeadlessInput, EndlessPollingAfterTheScriptEndsWithStatus3) {
  StartWith("key Esc\n");
  EXPECT_EQ(ReadKey(), key::Esc);
  EXPECT_EXIT(
      {
        for (;;) KeyPressed();
      },
      ::testing::ExitedWithCode(3), "no input for 60 s");
  EXPECT_EXIT(
      {
        for (;;) Delay(100);
      },
      ::testing::ExitedWithCode(3), "no input for 60 s");
}

TEST_F(HeadlessInput, BrokenScriptStopsTheProgramWithItsLine) {
  std::ofstream(Path("bad.txt")) << "key Esc\nkey Nope\n";
  Set("TVT_INPUT", Path("bad.txt"));
  EXPECT_EXIT(Start(0, nullptr, "TEST"), ::testing::ExitedWithCode(2), "line 2: unknown key 'Nope'");
}

}  // namespace
}  // namespace platform

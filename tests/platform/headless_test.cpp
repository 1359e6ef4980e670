// The headless twin's virtual clock, ticks, tone log, screenshots and settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "headless_fixture.h"
#include "platform/png.h"

namespace platform {
namespace {

using HeadlessClock = HeadlessTest;

TEST_F(HeadlessClock, StartsAtTheSetTimeOfDayAndMovesOnlyWithTheProgram) {
  Set("TVT_CLOCK", "12:34:56");
  StartWith("");
  // 12:34:56 is 45296 s after midnight; the PC counts 1573040 ticks a day.
  EXPECT_EQ(TickCount(), 45296000ull * 1573040 / 86400000);
  Delay(1500);
  TimeOfDay t = Clock();
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 123457);
  EXPECT_EQ(t.hundredths, 50);
  Delay(10);
  EXPECT_EQ(NowMs(), 1510u);
  for (int i = 0; i < 10; ++i) KeyPressed();   // each empty poll: 1 ms
  EXPECT_EQ(NowMs(), 1520u);
}

TEST_F(HeadlessClock, LoopsThatOnlyReadTheClockStillSeeItMove) {
  StartWith("");
  uint32_t start = TickCount();
  int passes = 0;
  while (TickCount() - start <= 22) ++passes;   // about 1.2 s of waiting for ticks
  EXPECT_GT(passes, 1000);
  EXPECT_NEAR(static_cast<double>(NowMs()), 23 * 54.9, 60);
}

TEST_F(HeadlessClock, DefaultsToTenOClockAndRejectsABadSetting) {
  Set("TVT_CLOCK", "25:00:00");
  StartWith("");
  TimeOfDay t = Clock();
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 100000);
}

int gTicks;
void CountTick() { ++gTicks; }

TEST_F(HeadlessClock, TickHandlerRunsOncePerTickFromPausesPollsAndWaits) {
  StartWith("wait 1000\nkey Esc\n");
  gTicks = 0;
  uint32_t first = TickCount();
  SetTickHandler(CountTick);
  Delay(1000);
  EXPECT_EQ(gTicks, int(TickCount() - first));
  EXPECT_GE(gTicks, 18);
  for (int i = 0; i < 200; ++i) QueryPointer();    // applies `wait 1000`, then 1 ms polls
  EXPECT_EQ(gTicks, int(TickCount() - first));
  EXPECT_GE(gTicks, 36 + 3);
  SetTickHandler(nullptr);
  Delay(1000);
  EXPECT_LT(gTicks, int(TickCount() - first));
}

// The timed blanking of a lesson page: the display goes dark and a tick handler switches it
// back on after its tick limit, then removes itself.
int gLimit, gCount;
void BlankingTick() {
  if (gCount < gLimit) {
    ++gCount;
  } else {
    SetDisplay(true);
    SetTickHandler(nullptr);
  }
}

TEST_F(HeadlessClock, HandlerSwitchesTheDisplayBackOnTime) {
  StartWith("");
  gLimit = 36;   // 2 s
  gCount = 0;
  SetTickHandler(BlankingTick);
  SetDisplay(false);
  Delay(1950);
  EXPECT_FALSE(TheScreen().displayOn);
  Delay(150);
  EXPECT_TRUE(TheScreen().displayOn);
  EXPECT_EQ(gCount, 36);
}

TEST_F(HeadlessClock, ToneLogHasEachToneWithItsDurationAndEachSweep) {
  Set("TVT_TONES", Path("tones.txt"));
  StartWith("");
  Tone(330);
  Delay(300);
  Tone(392);
  Delay(150);
  Tone(392);   // the same frequency goes on sounding
  Delay(150);
  NoTone();
  Delay(40);   // silence is not logged
  Sweep(100, 2000);
  NoTone();
  Tone(500);
  Delay(100);  // still sounding at the end: closed there
  Shutdown();
  std::stringstream log;
  log << std::ifstream(Path("tones.txt")).rdbuf();
  EXPECT_EQ(log.str(), "330 300\n392 300\nsweep 100 2000\n500 100\n");
}

TEST_F(HeadlessClock, ShotShowsTheGlassWithoutThePointer) {
  StartWith("shot " + Path("on.png") + "\nshot " + Path("off.png") + "\n");
  Screen& s = TheScreen();
  for (int x = 0; x < 640; ++x) s.pixels[10 * 640 + x] = static_cast<uint8_t>(x % 16);
  SetPointerVisible(true);
  KeyPressed();   // applies the first shot
  SetDisplay(false);
  Delay(1);       // a pause: the next key look takes the next command
  KeyPressed();
  std::vector<uint32_t> want;
  SetDisplay(true);
  RenderRgb(s, want);
  RgbImage on, off;
  ASSERT_TRUE(ReadPngFile(Path("on.png"), on));
  ASSERT_TRUE(ReadPngFile(Path("off.png"), off));
  ASSERT_EQ(on.width, 640);
  ASSERT_EQ(on.height, 480);
  EXPECT_EQ(on.pixels, want);
  ASSERT_EQ(off.pixels.size(), want.size());
  EXPECT_EQ(off.pixels, std::vector<uint32_t>(want.size(), 0xFF000000u));
}

TEST_F(HeadlessClock, LastFrameSurvivesTheReturnToTextMode) {
  Set("TVT_SHOT", Path("exit.png"));
  StartWith("");
  TheScreen().pixels[0] = 15;
  std::vector<uint32_t> want;
  RenderRgb(TheScreen(), want);
  LeaveGraphics();
  EXPECT_FALSE(InGraphics());
  Shutdown();
  RgbImage img;
  ASSERT_TRUE(ReadPngFile(Path("exit.png"), img));
  EXPECT_EQ(img.pixels, want);
}

// A program started again and again (a lesson's companion) keeps each run's picture and
// tone log when the names hold %n: the first free number is taken, a gap is filled.
TEST_F(HeadlessClock, NumberedExitFilesTakeTheFirstFreeNumber) {
  Set("TVT_SHOT", Path("run-%n.png"));
  Set("TVT_TONES", Path("tones-%n.txt"));
  std::ofstream(Path("run-2.png")) << "taken";
  for (uint8_t colour : {1, 2, 3}) {
    StartWith("");
    TheScreen().pixels[0] = colour;
    Tone(100u * colour);
    Delay(5);
    Shutdown();
    ResetPlatform();
  }
  EXPECT_EQ(std::ifstream(Path("run-2.png")).get(), 't');  // never written over
  const struct { const char* shot; const char* tones; uint8_t colour; } kRuns[] = {
      {"run-1.png", "tones-1.txt", 1}, {"run-3.png", "tones-2.txt", 2}, {"run-4.png", "tones-3.txt", 3}};
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.shot);
    RgbImage img;
    ASSERT_TRUE(ReadPngFile(Path(run.shot), img));
    StartWith("");
    TheScreen().pixels[0] = run.colour;
    std::vector<uint32_t> want;
    RenderRgb(TheScreen(), want);
    ResetPlatform();
    EXPECT_EQ(img.pixels, want);
    std::ifstream log(Path(run.tones));
    std::string first;
    std::getline(log, first);
    EXPECT_EQ(first, std::to_string(100 * run.colour) + " 5");
  }
}

TEST_F(HeadlessClock, MemoryFigureComesFromTheSetting) {
  StartWith("");
  EXPECT_EQ(LargestFreeBlock(), 600000u);
  Set("TVT_MEMORY", "189999");
  EXPECT_EQ(LargestFreeBlock(), 189999u);
}

}  // namespace
}  // namespace platform

// TVTUTOR as a whole process, headless: start-up failures, exit codes and the switches.
#include <gtest/gtest.h>

#include "tests/common/run_program.h"
#include "tvtutor/shell/palette_file.h"
#include "tvtutor/shell/tvtutor.h"

namespace {

using testutil::Sandbox;

TEST(Startup, EscEndsWithZero) {
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"}, "key Esc\n");
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST(Startup, ScriptUsedUpEndsWithThree) {
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"}, "");
  EXPECT_EQ(r.status, 3) << r.out;
}

TEST(Startup, MemoryThreshold) {
  Sandbox box;
  auto low = box.Run("TVTUTOR", {"/Q"}, "key Esc\n", {{"TVT_MEMORY", "189999"}});
  EXPECT_EQ(low.status, 203);
  EXPECT_NE(low.out.find("Przepełnienie pamięci operacyjnej."), std::string::npos) << low.out;
  auto enough = box.Run("TVTUTOR", {"/Q"}, "key Esc\n", {{"TVT_MEMORY", "190000"}});
  EXPECT_EQ(enough.status, 0) << enough.out;
}

TEST(Startup, IconFileFailures) {
  Sandbox box;
  box.Remove("TV.GRS");
  auto missing = box.Run("TVTUTOR", {"/Q"}, "key Esc\n");
  EXPECT_EQ(missing.status, 0);
  EXPECT_NE(missing.out.find("Brak w podkatalogu pliku TV.GRS"), std::string::npos) << missing.out;

  box.Write("TV.GRS", std::string(800, 'x'));
  auto foreign = box.Run("TVTUTOR", {"/Q"}, "key Esc\n");
  EXPECT_EQ(foreign.status, 0);
  EXPECT_NE(foreign.out.find("Niezgodny format pliku TV.GRS"), std::string::npos) << foreign.out;
}

TEST(Startup, NoDisplayForTheWindow) {
  Sandbox box;
  auto r = box.Run("TVTUTOR", {"/Q"}, "", {{"TVT_VIDEO", "sdl"}, {"DISPLAY", ""},
                                            {"SDL_VIDEODRIVER", "x11"}, {"WAYLAND_DISPLAY", ""}});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("Grafika nie zainicjalizowana."), std::string::npos) << r.out;
}

TEST(Startup, Switches) {
  struct Case { std::vector<const char*> args; bool intro, blank; };
  const Case cases[] = {
      {{}, true, true},
      {{"/Q"}, false, true},
      {{"x", "/q"}, false, true},
      {{"/E", "/Q"}, false, false},
      {{"/q", "/e"}, false, false},
      {{"a", "b", "/Q"}, true, true},   // only the first two count
      {{"/QQ"}, true, true},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("TVTUTOR")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    SCOPED_TRACE(testing::PrintToString(c.args.size()));
    const tvt::Switches s = tvt::ParseSwitches(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(s.showIntro, c.intro);
    EXPECT_EQ(s.blankWhileDrawing, c.blank);
  }
}

TEST(PaletteFile, FirstLine) {
  struct Case { const char* text; int16_t ink, emphasis; };
  const Case cases[] = {
      {"12 3 4", 12, 34},
      {"0 1 5\r\nrest", 0, 15},
      {"-3 +7", -3, 7},
      {"12", 0, 15},            // no blank
      {"12 ", 0, 15},           // the second number is empty
      {" 12 3", 0, 15},         // begins with a blank
      {"x 3", 0, 15},           // first word not a number
      {"12 3x", 0, 15},
      {"40000 1", 0, 15},       // outside 16 bits
      {"-32768 32767", -32768, 32767},
      {"", 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int16_t ink = 0, emphasis = 15;
    std::string s = c.text;
    tvt::ParsePaletteFile({reinterpret_cast<const uint8_t*>(s.data()), s.size()}, ink, emphasis);
    EXPECT_EQ(ink, c.ink);
    EXPECT_EQ(emphasis, c.emphasis);
  }
  // Only the first 50 characters of the line count.
  std::string longLine = "1 " + std::string(47, ' ') + "2" + "3";
  int16_t ink = 0, emphasis = 15;
  tvt::ParsePaletteFile({reinterpret_cast<const uint8_t*>(longLine.data()), longLine.size()}, ink, emphasis);
  EXPECT_EQ(emphasis, 2);
}

}  // namespace

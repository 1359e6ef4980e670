#include <cstring>
#include <string>

#include "platform/graph.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/engine/learning_menu.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/test_menu.h"
#include "tvtutor/help/help.h"
#include "tvtutor/intro/intro.h"
#include "tvtutor/print/printer_port.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/shell/palette_file.h"
#include "tvtutor/toolkit/random.h"
#include "tvtutor/shell/tvtutor.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/memory.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/version.h"

namespace tvt {

namespace {
MenuHooks g_hooks;

bool IsSwitch(const char* arg, char letter) {
  return arg && std::strlen(arg) == 2 && arg[0] == '/' &&
         mazovia::UpperCase(static_cast<unsigned char>(arg[1])) == letter;
}
}  // namespace

MenuHooks& Hooks() { return g_hooks; }

Switches ParseSwitches(int argc, char** argv) {
  // Only the first two arguments are examined, in either order.
  const char* a1 = argc > 1 ? argv[1] : nullptr;
  const char* a2 = argc > 2 ? argv[2] : nullptr;
  Switches s;
  s.showIntro = !IsSwitch(a1, 'Q') && !IsSwitch(a2, 'Q');
  s.blankWhileDrawing = !IsSwitch(a1, 'E') && !IsSwitch(a2, 'E');
  return s;
}

void TvtutorMain(int argc, char** argv) {
  platform::Start(argc, argv, "TVTUTOR");

  // The stroked fonts and the display driver are compiled in: registering cannot fail.
  BindPrinterPort(1);
  platform::ConsoleLine(kStartLine);
  platform::Delay(1000);
  if (platform::LargestFreeBlock() < 190000) {
    platform::ConsoleWrite("\r\n");
    platform::ConsoleLine(MZ("Przepełnienie pamięci operacyjnej."));
    platform::Exit(kExitOutOfMemory);
  }
  RandomizeFromClock();
  // A fixed seed makes the question order of a scripted run repeatable.
  if (platform::Setting("TVT_SEED")) SeedRandom(static_cast<uint32_t>(platform::SettingInt("TVT_SEED", 1)));
  ShellState& sh = Shell();
  sh.DefaultInkColour = 0;
  sh.DefaultEmphasisColour = 15;
  LoadBitmapFont("EXTFONT1.BVF");
  ReadPaletteFile();
  BindPrinterPort(1);
  // The test statistics start empty with every run; the hot-area table is a fixed part of
  // the picture state.
  ResetTests();
  ResetPictures();
  LoadHelpIndex();
  RecoverPrinterDriver();
  if (!g_hooks.LearningMenu) g_hooks.LearningMenu = LearningMenu;
  if (!g_hooks.TestMenu) g_hooks.TestMenu = TestMenu;
  if (!g_hooks.Intro) g_hooks.Intro = ShowIntro;
  if (!Loader().DrawTestScreen) Loader().DrawTestScreen = DrawTestScreen;

  IconState& ic = Icons();
  LoadIcon("TV.GRS", 0, ic.icon[0], true);
  for (int n : {4, 5, 6, 7, 9, 10, 18}) LoadIcon("TV.GRS", n, ic.icon[n], false);

  const Switches sw = ParseSwitches(argc, argv);
  if (sw.showIntro && g_hooks.Intro) g_hooks.Intro();
  if (!sw.blankWhileDrawing) sh.BlankWhileDrawing = false;

  if (!platform::EnterGraphics(platform::VideoMode::Vga640x480x16)) {
    platform::ConsoleLine(MZ("Grafika nie zainicjalizowana."));
    platform::Exit(1);
  }
  gfx::InitGraph();
  InitMouse();
  MainMenuLoop();
  EndProgram();
}

}  // namespace tvt

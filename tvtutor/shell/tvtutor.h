// TVTUTOR from its start to its end: start-up checks and loading, the title screen with
// the main menu, the information and options screens, the closing effect.
#pragma once
#include <cstdint>

namespace tvt {

// The whole program; returns only through platform::Exit.
[[noreturn]] void TvtutorMain(int argc, char** argv);

// The switches "/Q" (no intro) and "/E" (no blanking while drawing), in any case.
struct Switches {
  bool showIntro = true;
  bool blankWhileDrawing = true;
};
Switches ParseSwitches(int argc, char** argv);

// Pieces of it, for tests and for the screens that return to the menu.
void DrawTitleScreen();
void MainMenuLoop();          // returns when the program is to end
[[noreturn]] void EndProgram();
void ClosingEffect();
void ShowInformation();
void ShowOptions();

// Hooks of the blocks behind "NAUKA" and "TEST" (set by those blocks; until then the
// buttons do nothing).
struct MenuHooks {
  void (*LearningMenu)() = nullptr;
  void (*TestMenu)() = nullptr;
  void (*Intro)() = nullptr;
};
MenuHooks& Hooks();

}  // namespace tvt

// Start-up shared by the fuzzers that run the program's own screens: a private working
// folder (removed at exit), the headless display and an input script of Enter and Esc that
// starts again whenever it is used up, so that every box and page a run opens is closed.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "tvtutor/toolkit/events.h"

inline bool StartHeadlessProgram() {
  static char dir[] = "/tmp/fuzz_program_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  std::atexit([] { std::filesystem::remove_all(dir); });
  std::ofstream("input.txt") << "key Enter\nkey Esc\n";
  setenv("TVT_VIDEO", "headless", 1);
  setenv("TVT_AUDIO", "0", 1);
  setenv("TVT_INPUT", "input.txt", 1);
  setenv("TVT_SHELL", "/bin/true", 1);  // a page that starts a program runs nothing
  static char name[] = "FUZZ";
  static char* argv[] = {name, nullptr};
  platform::Start(1, argv, "FUZZ");
  platform::EnterGraphics(platform::VideoMode::Vga640x480x16);
  platform::RepeatInputScript();
  tvt::InitMouse();
  return true;
}

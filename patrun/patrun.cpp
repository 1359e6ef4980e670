#include "patrun/patrun.h"

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "platform/files.h"
#include "tvtutor/toolkit/run_command.h"

namespace patrun {
namespace {

// Black text on black, screen cleared, cursor home; only on a terminal. The attributes are
// put back at the end so that the terminal stays readable after the run.
void ClearToBlack() {
  if (!isatty(STDOUT_FILENO)) return;
  std::fputs("\x1b[0;30;40m\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

void RestoreTerminal() {
  if (!isatty(STDOUT_FILENO)) return;
  std::fputs("\x1b[0m", stdout);
  std::fflush(stdout);
}

}  // namespace

bool LaunchWordGiven(int argc, char** argv) {
  return argc >= 2 && argv[1] && std::string_view(argv[1]) == TVT_LAUNCH_WORD;
}

int PatrunMain(int argc, char** argv) {
  if (!LaunchWordGiven(argc, argv)) return 0;
  ClearToBlack();
  // Either rename may fail (file missing, name taken); the run goes on regardless, and
  // the interpreter reports a missing program itself.
  platform::RenameDosFile(kInstalledName, kRunName);
  tvt::RunCommand(kRunName, "");
  // Also when SIGTERM or SIGHUP ended the card: the name comes back before PATRUN ends.
  platform::RenameDosFile(kRunName, kInstalledName);
  RestoreTerminal();
  tvt::EndBySignal();
  return 0;
}

}  // namespace patrun

// RunCommand in the page: the line goes to the page's in-process programs (PATRUN,
// PATTERN2, PCXSHOW), found by name in the current directory as the shell would find
// them; the companion takes the canvas and hands it back when it ends.
#include "tvtutor/toolkit/run_command.h"

#include "platform/platform.h"
#include "platform/programs.h"

namespace tvt {
namespace {

constexpr size_t kMaxText = 255;

CommandState g_commands;

std::string_view Cut(std::string_view text) { return text.substr(0, kMaxText); }

}  // namespace

CommandState& Commands() { return g_commands; }
void ResetCommands() { g_commands = CommandState{}; }

void RunCommand(std::string_view program, std::string_view parameters) {
  const std::string line = std::string(Cut(program)) + " " + std::string(Cut(parameters));
  g_commands.lastRunError = 0;
  g_commands.commandLine = "/C " + line;
  g_commands.endSignal = 0;
  // A program started from the one started here (PATRUN's card) runs its own RunCommand:
  // the starter's record comes back afterwards, as a process of its own would keep it.
  const CommandState mine = g_commands;
  platform::RunProgramLine(line);
  g_commands = mine;
  platform::TakeFocus();
}

// No signals reach a page.
void EndBySignal() {}

}  // namespace tvt

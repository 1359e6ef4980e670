// Starting another program through the command interpreter, shared by TVTUTOR and PATRUN.
//
// RunCommand(program, parameters) builds the interpreter's command line "/C " + program +
// " " + parameters (kept in CommandState::commandLine), hands program + " " + parameters
// to the system shell (`/bin/sh -c LINE`, or the interpreter named by TVT_SHELL, called
// the same way) and waits until it ends. The line goes to the shell exactly as given:
// nothing is added to it, so a script that starts a companion program writes the launch
// word itself. The child looks for programs in the current directory first (PATH has the
// current directory in front, for the child only). Nothing is reported: when the
// interpreter cannot be started, CommandState::lastRunError gets the system's error code;
// the exit code of the child is not read. The screen is not touched.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tvt {

struct CommandState {
  uint16_t lastRunError = 0;   // 0, or the error code of a start that failed
  std::string commandLine;     // the last interpreter line, "/C " + program + " " + parameters
  int endSignal = 0;           // SIGTERM or SIGHUP that arrived while a program ran, or 0
};

CommandState& Commands();
void ResetCommands();

// Each text is cut to 255 characters, as the program's strings hold no more.
//
// A SIGTERM or SIGHUP while the program runs (the terminal closed, the session ends) ends
// the program too, and RunCommand returns with CommandState::endSignal set: the caller puts
// back what it changed for the run (a renamed file) and then calls EndBySignal().
void RunCommand(std::string_view program, std::string_view parameters);
// Ends the process by the signal that arrived during the last RunCommand, if one did.
void EndBySignal();

}  // namespace tvt

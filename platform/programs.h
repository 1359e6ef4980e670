// Programs that run inside the page's one process, started by name as a shell would start
// them from a command line (the page's build only; on Linux they are processes).
//
// A line "NAME ARGS..." runs the program registered as NAME when the current directory
// holds a file of exactly that name, as the shell finds a program on a PATH that starts
// at the current directory (so a rename of the file decides, as on Linux). A built-in
// needs no file. The program runs on a stack of its own over the starter's (a fiber): it
// calls Start() and draws on the canvas as the only program, and its Exit() - or the end
// of its main function - brings the starter back where it was, its screen shown again.
#pragma once
#include <string_view>

namespace platform {

using ProgramMain = int (*)(int argc, char** argv);

void RegisterProgram(std::string_view name, ProgramMain main);
// Runs without a file of its name in the current directory.
void RegisterBuiltin(std::string_view name, ProgramMain main);

// The exit status of the program the line names, or 127 when there is no such program
// (reported on standard error as the shell does).
int RunProgramLine(std::string_view line);

}  // namespace platform

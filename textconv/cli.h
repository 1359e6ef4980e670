// TEKSLAD's long options: the standard of files recognised, files converted in batch
// (UTF-8 and Windows-1250 among the standards), the names listed. Without them TEKSLAD is
// the viewer. Messages go to standard error in UTF-8, each naming the file and the cause.
//
//   TEKSLAD --detect FILE...
//   TEKSLAD --convert FROM TO SOURCE... [-o TARGET | -d DIR] [--line-ends keep|crlf|lf]
//   TEKSLAD --list | --help | --version
//
// Exit status: 0 when every file was done, 1 when one was not (unreadable, an existing
// target skipped, a full disk, an unknown standard), 2 for a command line in error.
#pragma once
#include <string_view>

namespace textconv {

// True when argv[1] asks for the command line rather than the viewer.
bool IsCommandLine(int argc, char** argv);
// Runs it on descriptors 0 and 1 and stderr; the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace textconv

// PATRUN, the test card's launcher: with the launch word as its first argument it clears
// the text screen to black, gives PATTERN2.DLL its program name PATTERN2.EXE, runs it
// through RunCommand with no parameters and gives it its installed name back. Without
// the word it does nothing. It always ends with exit code 0.
#pragma once

namespace patrun {

constexpr const char* kInstalledName = "PATTERN2.DLL";
constexpr const char* kRunName = "PATTERN2.EXE";

// True when argv[1] is exactly the launch word (same length, same bytes, same case).
bool LaunchWordGiven(int argc, char** argv);

// The launcher's work; returns the exit code.
int PatrunMain(int argc, char** argv);

}  // namespace patrun

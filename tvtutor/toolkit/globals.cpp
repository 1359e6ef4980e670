#include "tvtutor/toolkit/globals.h"

namespace tvt {
namespace {
ShellState g_shell;
}
ShellState& Shell() { return g_shell; }
void ResetShell() { g_shell = ShellState{}; }
}  // namespace tvt

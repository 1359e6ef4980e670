// STAND-INS, weak: printing and running outside programs come with their own modules,
// whose definitions replace these. Until then "DRUKUJ" and RUN_PROGRAM do nothing.
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/shell/run_command.h"

namespace tvt {

__attribute__((weak)) void PrintScreenHardcopy() {}
__attribute__((weak)) void RunCommand(std::string_view, std::string_view) {}

}  // namespace tvt

// STAND-IN, weak: printing comes with its own module, whose definition replaces this one.
// Until then "DRUKUJ" does nothing.
#include "tvtutor/print/hardcopy.h"

namespace tvt {

__attribute__((weak)) void PrintScreenHardcopy() {}

}  // namespace tvt

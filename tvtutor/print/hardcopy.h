// Screen hardcopy: the whole 640x480 screen to the printer chosen in the options.
#pragma once

namespace tvt {

void PrintScreenHardcopy();

}  // namespace tvt

// The memory check before a large window: between the window's threshold and 50000 bytes
// "Przepełnienie pamięci." / "Błąd" and the window stays shut; below 50000 the same message
// titled "Błąd krytyczny", the graphics screen closes and the program ends with code 203.
#pragma once
#include <cstdint>

namespace tvt {

// True when the window may open.
bool WindowMemoryCheck(uint32_t threshold);

constexpr int kExitOutOfMemory = 203;

}  // namespace tvt

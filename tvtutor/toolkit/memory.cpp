#include "tvtutor/toolkit/memory.h"

#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

bool WindowMemoryCheck(uint32_t threshold) {
  const uint32_t free = platform::LargestFreeBlock();
  if (free >= threshold) return true;
  if (free >= 50000) {
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    return false;
  }
  NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd krytyczny"), false);
  platform::LeaveGraphics();
  platform::Exit(kExitOutOfMemory);
}

}  // namespace tvt

#include "tvtutor/toolkit/random.h"

#include "platform/platform.h"

namespace tvt {

namespace {
uint32_t g_seed = 1;
}

void SeedRandom(uint32_t seed) { g_seed = seed; }

void RandomizeFromClock() {
  const platform::TimeOfDay t = platform::Clock();
  SeedRandom(static_cast<uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths));
}

int Random(int n) {
  g_seed = g_seed * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(g_seed) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace tvt

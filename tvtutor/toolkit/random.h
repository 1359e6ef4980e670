// The program's random numbers (closing effect, question order): a small linear
// congruential generator, seeded from the clock at start-up or explicitly by tests.
#pragma once
#include <cstdint>

namespace tvt {

void SeedRandom(uint32_t seed);
void RandomizeFromClock();
// 0 .. n - 1 (0 when n is 0).
int Random(int n);

}  // namespace tvt

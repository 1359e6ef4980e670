// LoadTextFile with the platform's memory figure. Kept apart from textfile.cpp so that the
// converter's users that never load for viewing (the benchmark driver, the fuzzers) link
// without the platform's memory query.
#include "platform/platform.h"
#include "textconv/textfile.h"

namespace textconv {

void LoadTextFile(TextState& st) { LoadTextFileWithMemory(st, platform::LargestFreeBlock()); }

}  // namespace textconv

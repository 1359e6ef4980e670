// The text loader on arbitrary bytes: the first two bytes choose the memory figure and the
// display settings, the rest is the file. Checks the limits hold and every row can be drawn.
#include <cstddef>
#include <cstdint>

#include "textconv/convert.h"
#include "textconv/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  using namespace textconv;
  // Memory from just under the reserve to ample, in steps that make truncation likely.
  uint64_t memory = kMemoryReserve - 16 + uint64_t{data[0]} * 64;
  if (data[0] == 0xFF) memory = uint64_t{1} << 32;
  TextState st;
  st.TabExpansion = data[1] & 1;
  st.TabWidth = static_cast<uint8_t>(2 + (data[1] >> 1) % 7);
  st.FileStandard = static_cast<StandardCode>(data[1] % 12);
  st.ScreenStandard = static_cast<StandardCode>((data[1] >> 4) % 12);
  std::span<const uint8_t> file(data + 2, size - 2);
  LoadLines(file, memory, st);

  if (st.LineCount < 0 || st.LineCount > kMaxLines ||
      st.LineCount != static_cast<int>(st.LineStore.size()) || st.TruncationReason > 2)
    __builtin_trap();
  for (int i = 0; i < st.LineCount; ++i) {
    if (st.LineStore[i].size() > static_cast<size_t>(kMaxLineBytes)) __builtin_trap();
    for (int dx : {0, 50, 127, 128, 300}) {
      if (RowText(st, i, dx).size() > static_cast<size_t>(kViewerWidth)) __builtin_trap();
    }
  }
  LineStatistics s = CountLines(file);
  if (s.lines < static_cast<uint64_t>(st.LineCount) || s.maxLength > kMaxLineBytes ||
      (s.lines > 0 && s.minLength > s.maxLength))
    __builtin_trap();
  (void)StatisticsText(s, st.LineCount);
  return 0;
}

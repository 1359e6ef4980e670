// TEKSLAD's conversion of any bytes between any two standards (values outside 1..10
// included): the buffer conversion, the text conversion and the single letters agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "textconv/codepages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  using namespace textconv;
  const auto from = static_cast<StandardCode>(data[0] % 12), to = static_cast<StandardCode>(data[1] % 12);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<uint8_t> buffer(data + 2, data + size);
  ConvertBuffer(buffer.data(), buffer.size(), from, to);
  const std::string converted = ConvertText(text, from, to);
  if (converted.size() != buffer.size()) std::abort();
  for (size_t k = 0; k < buffer.size(); ++k)
    if (uint8_t(converted[k]) != buffer[k] || buffer[k] != ConvertChar(uint8_t(text[k]), from, to))
      std::abort();
  return 0;
}

// The command line's reading of any bytes: detection of the standard, and conversion
// between any pair of its standards with any line ends, whole and cut into blocks where
// SafeCut allows (the two must agree), within the output bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "textconv/detect.h"
#include "textconv/recode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  using namespace textconv;
  const StandardCode from = kDetectable[data[0] % std::size(kDetectable)];
  const StandardCode targets[] = {kNormalny, kMazovia, kCsk, kCyfromat, kDhn, kLatin2, kIea,
                                  kLogic, kMicrovex, kIsoLatin2, kUtf8, kCp1250};
  const StandardCode to = targets[data[1] % std::size(targets)];
  const LineEnds ends = static_cast<LineEnds>(data[2] % 3);
  std::vector<uint8_t> text(data + 3, data + size);

  Detection d = DetectStandard(text);
  if (d.confidence < 0 || d.confidence > 1) std::abort();
  for (StandardCode c : d.standards)
    if (!IsSourceStandard(c)) std::abort();

  Recoder rec(from, to, ends);
  uint64_t lostWhole = 0, lostBlocks = 0;
  const std::string whole =
      rec.ConvertAll({reinterpret_cast<const char*>(text.data()), text.size()}, &lostWhole);
  // Blocks of 7 bytes, each cut back where SafeCut says and the rest carried on.
  std::string blocks;
  std::vector<uint8_t> pending;
  size_t at = 0;
  while (at < text.size() || !pending.empty()) {
    size_t take = std::min<size_t>(7, text.size() - at);
    pending.insert(pending.end(), text.begin() + at, text.begin() + at + take);
    at += take;
    bool last = at == text.size();
    size_t cut = last ? pending.size() : rec.SafeCut(pending.data(), pending.size());
    std::vector<uint8_t> out(Recoder::OutputBound(cut)), work(2 * cut + 16);
    size_t n = 0;
    const uint8_t* p = rec.Convert(pending.data(), cut, out.data(), work.data(), n, &lostBlocks);
    if (n > Recoder::OutputBound(cut)) std::abort();
    blocks.append(reinterpret_cast<const char*>(p), n);
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(cut));
    if (last && pending.empty()) break;
  }
  if (blocks != whole || lostBlocks != lostWhole) std::abort();
  return 0;
}

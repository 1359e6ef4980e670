// In-memory speeds of the command line's conversions (a block of 256 KiB at a time, as
// the file conversion does) and of the detection of a standard; the whole-process
// comparison with iconv and cat is bench/cli.sh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "textconv/convert.h"
#include "textconv/detect.h"
#include "textconv/recode.h"

namespace {

// A block of Polish prose in code page 852, one letter in about 12 bytes.
std::vector<uint8_t> Prose852() {
  const std::string line = textconv::Recoder(textconv::kUtf8, textconv::kLatin2)
                               .ConvertAll("Zażółć gęślą jaźń, odbiornik telewizyjny i jego układy\r\n");
  std::vector<uint8_t> v;
  while (v.size() < textconv::kConvertBlock) v.insert(v.end(), line.begin(), line.end());
  v.resize(textconv::kConvertBlock);
  return v;
}

void BM_Recode(benchmark::State& state) {
  const std::vector<uint8_t> text = Prose852();
  auto from = static_cast<textconv::StandardCode>(state.range(0));
  auto to = static_cast<textconv::StandardCode>(state.range(1));
  textconv::Recoder rec(from, to);
  std::string prose(text.begin(), text.end());
  std::string source = textconv::Recoder(textconv::kLatin2, from).ConvertAll(prose);
  std::vector<uint8_t> in(source.begin(), source.end());
  if (from == textconv::kUtf8) {
    std::string u = textconv::Recoder(textconv::kLatin2, textconv::kUtf8)
                        .ConvertAll({reinterpret_cast<const char*>(text.data()), text.size()});
    in.assign(u.begin(), u.end());
  }
  std::vector<uint8_t> buf = in, out(textconv::Recoder::OutputBound(in.size())), work(2 * in.size() + 16);
  for (auto _ : state) {
    size_t n = 0;
    const uint8_t* p = rec.Convert(buf.data(), buf.size(), out.data(), work.data(), n, nullptr);
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.size()));
}
BENCHMARK(BM_Recode)->Args({textconv::kLatin2, textconv::kUtf8})
    ->Args({textconv::kMazovia, textconv::kUtf8})
    ->Args({textconv::kUtf8, textconv::kLatin2})
    ->Args({textconv::kLatin2, textconv::kCp1250});

void BM_Detect(benchmark::State& state) {
  std::vector<uint8_t> text = Prose852();
  text.resize(textconv::kDetectPrefix);
  for (auto _ : state) benchmark::DoNotOptimize(textconv::DetectStandard(text).confidence);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Detect);

}  // namespace

BENCHMARK_MAIN();

// In-memory speeds of the code-page conversion and the line scanner on Polish text (the
// whole-process comparison with iconv and cat is bench/convert.sh).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "textconv/codepages.h"
#include "textconv/convert.h"
#include "textconv/textfile.h"

namespace {

// About 1 MiB of Mazovia text in lines of 60..70 bytes, one Polish letter in 12 bytes.
std::vector<uint8_t> PolishText() {
  const std::string line = "Za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4, odbiornik telewizyjny "
                           "i jego uk\x92\x61\x64y\r\n";
  std::vector<uint8_t> v;
  while (v.size() < (1u << 20)) v.insert(v.end(), line.begin(), line.end());
  return v;
}

void BM_ConvertBuffer(benchmark::State& state) {
  const std::vector<uint8_t> text = PolishText();
  std::vector<uint8_t> buf = text;
  auto from = static_cast<textconv::StandardCode>(state.range(0));
  auto to = static_cast<textconv::StandardCode>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();  // every round converts the original text again
    buf = text;
    state.ResumeTiming();
    textconv::ConvertBuffer(buf.data(), buf.size(), from, to);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
}
BENCHMARK(BM_ConvertBuffer)->Args({textconv::kMazovia, textconv::kLatin2})
    ->Args({textconv::kLatin2, textconv::kIsoLatin2})
    ->Args({textconv::kMazovia, textconv::kNormalny});

void BM_LoadLines(benchmark::State& state) {
  std::vector<uint8_t> buf = PolishText();
  for (auto _ : state) {
    textconv::TextState st;
    textconv::LoadLines(buf, uint64_t{1} << 32, st);
    benchmark::DoNotOptimize(st.LineCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
}
BENCHMARK(BM_LoadLines);

void BM_CountLines(benchmark::State& state) {
  std::vector<uint8_t> buf = PolishText();
  for (auto _ : state) benchmark::DoNotOptimize(textconv::CountLines(buf).lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
}
BENCHMARK(BM_CountLines);

}  // namespace

BENCHMARK_MAIN();

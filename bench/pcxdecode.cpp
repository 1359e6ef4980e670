// The PCX reader alone (header, rows, palette) on the 256-colour test picture, in memory:
// what PCXSHOW spends beyond starting the process.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "pcxshow/pcx.h"

namespace {

void BM_Decode256(benchmark::State& state) {
  std::ifstream f(std::string(TVT_SOURCE_DIR) + "/tests/data/pcx/pil_8bit.pcx", std::ios::binary);
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(f), {});
  pcx::Picture pic;
  if (pcx::ReadPicture(bytes, pic) != pcx::Status::Ok) {
    state.SkipWithError("test picture missing");
    return;
  }
  platform::SetScreenMode(pic.mode);
  for (auto _ : state) pcx::DrawPicture(bytes, pic, platform::TheScreen());
}
BENCHMARK(BM_Decode256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

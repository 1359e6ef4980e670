// Speeds of the graphics layer's inner loops: bars, lines, flood fill, text, and the
// conversion of a frame to RGB that runs on every present.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graph.h"
#include "platform/screen.h"

namespace {

void Start() {
  platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
}

void BM_FullScreenBar(benchmark::State& state) {
  Start();
  int c = 0;
  for (auto _ : state) {
    gfx::SetFillStyle(gfx::SolidFill, ++c & 15);
    gfx::Bar(0, 0, 639, 479);
  }
  benchmark::DoNotOptimize(platform::TheScreen().pixels.data());
}
BENCHMARK(BM_FullScreenBar);

void BM_Lines(benchmark::State& state) {
  Start();
  for (auto _ : state) {
    gfx::Line(0, 0, 639, 479);    // diagonal
    gfx::Line(0, 240, 639, 240);  // horizontal
    gfx::Line(320, 0, 320, 479);  // vertical
  }
  benchmark::DoNotOptimize(platform::TheScreen().pixels.data());
}
BENCHMARK(BM_Lines);

void BM_FloodFillScreen(benchmark::State& state) {
  Start();
  int c = 0;
  for (auto _ : state) {
    gfx::SetFillStyle(gfx::SolidFill, 1 + (++c & 7));
    gfx::FloodFill(320, 240, 15);
  }
}
BENCHMARK(BM_FloodFillScreen);

void BM_TextLine(benchmark::State& state) {
  Start();
  gfx::SetTextStyle(static_cast<gfx::Font>(state.range(0)), gfx::HorizDir, 1);
  for (auto _ : state) gfx::OutTextXY(0, 100, "Telewizja kolorowa: odbiornik, kineskop i tor wizji");
}
BENCHMARK(BM_TextLine)->Arg(gfx::DefaultFont)->Arg(gfx::TriplexFont);

void BM_RenderRgb(benchmark::State& state) {
  Start();
  std::vector<uint32_t> out;
  for (auto _ : state) {
    platform::RenderRgb(platform::TheScreen(), out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderRgb);

}  // namespace

BENCHMARK_MAIN();

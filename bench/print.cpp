// Each hardcopy encoder on a full lesson screen (every pixel read through GetPixel),
// the bytes collected in memory instead of a printer.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/graph.h"
#include "platform/screen.h"
#include "tvtutor/print/hardcopy.h"
#include "tvtutor/print/printer_port.h"

namespace {

std::vector<uint8_t> g_out;

void LessonScreen() {
  platform::SetScreenMode(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  gfx::SetFillStyle(gfx::SolidFill, 7);
  gfx::Bar(0, 0, 639, 429);
  std::mt19937 rng(3);
  for (int i = 0; i < 60; ++i) {
    gfx::SetFillStyle(gfx::SolidFill, static_cast<int>(rng() % 16));
    const int x = static_cast<int>(rng() % 600), y = static_cast<int>(rng() % 400);
    gfx::Bar(x, y, x + 40, y + 30);
  }
  tvt::ResetPrinterPort();
  tvt::PrinterPort().capture = &g_out;
}

void Run(benchmark::State& state, void (*print)()) {
  LessonScreen();
  for (auto _ : state) {
    g_out.clear();
    print();
    benchmark::DoNotOptimize(g_out.data());
  }
  state.counters["bytes"] = static_cast<double>(g_out.size());
}

void BM_PclMono(benchmark::State& s) { Run(s, [] { tvt::PrintPclMono(429); }); }
void BM_EightPin(benchmark::State& s) {
  Run(s, [] {
    gfx::SetViewport(0, 0, 639, 429, true);
    tvt::PrintEightPin(1, 2);
  });
}
void BM_PaintJet(benchmark::State& s) {
  Run(s, [] {
    gfx::SetViewport(0, 0, 639, 429, true);
    tvt::PrintPaintJet();
  });
}
BENCHMARK(BM_PclMono)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightPin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintJet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Presenting one 640x480 frame: palette indices to pixels (RenderRgb), and the whole
// present of the SDL backend (pointer picture, texture upload, scaling to a 2x window).
// The SDL case runs on the X display in DISPLAY, or on SDL's dummy video driver. A
// headless pause (a test's virtual time passing with the frame unchanged) shows nothing
// and should cost next to nothing beside them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

void FillPattern(platform::Screen& s) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      s.pixels[static_cast<size_t>(y) * s.width + x] = static_cast<uint8_t>((x / 8 + y / 8) & 15);
}

void BM_RenderRgb(benchmark::State& state) {
  platform::Screen s;
  s.mode = platform::VideoMode::Vga640x480x16;
  s.width = 640;
  s.height = 480;
  s.pixels.resize(640 * 480);
  platform::LoadDefaultPalette(s);
  FillPattern(s);
  std::vector<uint32_t> rgb;
  for (auto _ : state) {
    platform::RenderRgb(s, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderRgb);

void BM_PresentSdl(benchmark::State& state) {
  if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::ScopedSetting video("TVT_VIDEO", "sdl"), scale("TVT_SCALE", "2"),
      audio("TVT_AUDIO", "0"), full("TVT_FULLSCREEN", std::nullopt);
  platform::Start(0, nullptr, "BENCH");
  if (!platform::EnterGraphics(platform::VideoMode::Vga640x480x16)) {
    state.SkipWithError("no window could be opened");
    platform::ResetPlatform();
    return;
  }
  platform::Screen& s = platform::TheScreen();
  FillPattern(s);
  platform::SetPointerVisible(state.range(0) != 0);
  uint8_t c = 0;
  for (auto _ : state) {
    s.pixels[320 * 240] = c++ & 15;   // a changed frame, so that nothing is skipped
    platform::Present();
  }
  state.SetItemsProcessed(state.iterations());
  platform::Shutdown();
  platform::ResetPlatform();
}
BENCHMARK(BM_PresentSdl)->ArgName("pointer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PauseHeadless(benchmark::State& state) {
  // A key that is never read keeps the script from being used up, which would end the
  // run after 60 s of virtual time.
  const std::string keys = "/tmp/bench_present_" + std::to_string(getpid()) + ".txt";
  std::ofstream(keys) << "key Esc\n";
  platform::ScopedSetting video("TVT_VIDEO", "headless"), input("TVT_INPUT", keys),
      shot("TVT_SHOT", std::nullopt), tones("TVT_TONES", std::nullopt);
  platform::Start(0, nullptr, "BENCH");
  if (!platform::EnterGraphics(platform::VideoMode::Vga640x480x16)) {
    state.SkipWithError("no graphics");
    platform::ResetPlatform();
    return;
  }
  FillPattern(platform::TheScreen());
  for (auto _ : state) platform::Delay(20);  // one present interval of virtual time
  state.SetItemsProcessed(state.iterations());
  platform::ResetPlatform();
  std::remove(keys.c_str());
}
BENCHMARK(BM_PauseHeadless);

}  // namespace

BENCHMARK_MAIN();

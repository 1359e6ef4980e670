// Loading a 13000-line text and drawing the first screen of the viewer (headless): the
// load from disk into the line store, then the window, the conversion of the 21 visible
// rows and the whole 80x25 grid, as TEKSLAD does after opening a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/mazovia.h"
#include "textconv/app.h"
#include "textconv/codepages.h"
#include "textconv/textfile.h"
#include "textconv/viewer.h"
#include "textui/backend.h"

namespace {

// Takes the frames and never delivers input (the benchmark never waits).
class NullBackend : public textui::Backend {
 public:
  void Present(const textui::Grid& g, int, int) override { benchmark::DoNotOptimize(&g); }
  textui::Event NextEvent() override { return {}; }
  void Tone(unsigned, unsigned) override {}
  bool Unicode() const override { return true; }
  textui::PaletteKind Palette() const override { return textui::PaletteKind::Colour; }
  void Close() override {}
};

std::string MakeFile() {
  char name[] = "/tmp/tekslad_load_XXXXXX";
  int fd = mkstemp(name);
  std::string line = std::string(MZ("Zażółć gęślą jaźń\t")) + std::string(50, 'x') + "\r\n";
  std::string all;
  for (int i = 0; i < textconv::kMaxLines; ++i) all += line;
  if (write(fd, all.data(), all.size()) != static_cast<ssize_t>(all.size())) std::abort();
  close(fd);
  return name;
}

void BM_LoadAndFirstDraw(benchmark::State& state) {
  const std::string path = MakeFile();
  NullBackend backend;
  textui::SetBackendForTest(&backend);
  textconv::ResetTextState();
  textconv::text.FileName = path;
  textconv::text.ScreenStandard = textconv::kLatin2;
  tekslad::Tekslad app;
  for (auto _ : state) {
    textconv::FreeLines(textconv::text);
    textconv::LoadTextFileWithMemory(textconv::text, uint64_t{64} << 20);
    tekslad::ShowViewer();
    app.Redraw();
  }
  if (textconv::text.LineCount != textconv::kMaxLines) state.SkipWithError("not loaded whole");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 13000 * 70);
  tekslad::shell.ViewerWindow = nullptr;
  textui::SetBackendForTest(nullptr);
  unlink(path.c_str());
}
BENCHMARK(BM_LoadAndFirstDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Compiling content/: every lesson, test, help and picture source compiled and encoded,
// and the whole linter run over the folder as the build runs it (files read from disk).
// A synthetic lesson of 1000 pages shows how the compiler and the linter grow with the
// courseware.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/tvtool/cgv.h"
#include "tools/tvtool/help.h"
#include "tools/tvtool/lint.h"
#include "tools/tvtool/script.h"

namespace {

struct Source {
  std::string path, text;
};

std::vector<Source> ContentSources() {
  std::vector<Source> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(TVT_SOURCE_DIR "/content")) {
    const std::string ext = e.path().extension().string();
    if (ext != ".dats" && ext != ".tsts" && ext != ".hyps" && ext != ".cgvs") continue;
    Source s{e.path().string(), {}};
    tvtool::ReadTextFile(s.path, s.text);
    out.push_back(std::move(s));
  }
  return out;
}

size_t CompileOne(const Source& s) {
  tvtool::Diag diag(s.path);
  const std::string ext = std::filesystem::path(s.path).extension().string();
  if (ext == ".cgvs") {
    tvtool::CgvPicture p;
    tvtool::CompileCgvSource(s.text, diag, p);
    return tvtool::EncodeCgv(p).size();
  }
  if (ext == ".hyps") {
    tvtool::HelpSource h;
    tvtool::CompileHelpSource(s.text, diag, h);
    tvtool::LintHelp(h, diag);
    return tvtool::EncodeHelp(h).size();
  }
  tvtool::ScriptFile script;
  tvtool::CompileScriptSource(s.text, diag, script);
  tvtool::LintScript(script, tvtool::KindOfSource(s.path), {}, diag);
  return tvtool::EncodeScript(script).size();
}

void BM_CompileContent(benchmark::State& state) {
  const std::vector<Source> sources = ContentSources();
  size_t bytes = 0;
  for (auto _ : state)
    for (const Source& s : sources) bytes += CompileOne(s);
  state.counters["files"] = double(sources.size());
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_CompileContent)->Unit(benchmark::kMillisecond);

void BM_LintContentFolder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tvtool::LintTree(TVT_SOURCE_DIR "/content", ""));
}
BENCHMARK(BM_LintContentFolder)->Unit(benchmark::kMillisecond);

// 1000 pages of text, drawing and a loop: about the size of the largest lesson.
void BM_CompileLargeLesson(benchmark::State& state) {
  std::string text;
  for (int p = 1; p <= 1000; ++p) {
    text += (p % 25 == 1 ? "section " : "page ") + std::to_string(p) + "\n  CLEAR_PAGE\n  MOVE_PEN 24, 20\n";
    for (int l = 0; l < 12; ++l)
      text += "  TEXT Wiersz tekstu o ~odbiorniku~ z odstępami:     i polskimi literami ąęśćżźńół.\n";
    text += "  CALC_A 0\n  REPEAT 20\n    LINE 40+%A*8, 300, 48+%A*8, 300-SIN(%A/3)*50\n"
            "    CALC_A %A+1\n  END_REPEAT\n  SET_VARIABLE 1=" + std::to_string(p % 1000 + 1) +
            "\n  END_OF_PAGE\n";
  }
  const Source s{"large.dats", text};
  size_t bytes = 0;
  for (auto _ : state) bytes += CompileOne(s);
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_CompileLargeLesson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The lesson engine's speeds: decoding a 400 KB lesson script, running a heavy page (a
// picture of 2000 segments, 20 text lines with links, a 200-step computed curve; the page
// asks for no pauses and ends with GOTO_PAGE so that no input is awaited), and 1,000,000
// evaluations of a 20-character expression.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/platform.h"
#include "tvtutor/engine/evaluator.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/events.h"

namespace {

std::string ScriptFile(const std::vector<std::string>& lines) {
  std::string f(engine::ScriptSignature);
  f += std::string(2, '\0');
  for (std::string l : lines) {
    l += char(engine::LineTerminator);
    uint8_t p = 0;
    for (char c : l) f += char(engine::ScrambleByte(static_cast<uint8_t>(c), ++p));
  }
  return f;
}
std::string Cmd(uint8_t code, const std::string& arg = "") { return std::string(1, char(code)) + arg; }

void BM_DecodeLessonScript(benchmark::State& state) {
  std::vector<std::string> lines;
  size_t bytes = 0;
  for (int page = 1; bytes < 400000; ++page) {
    lines.push_back("[" + std::to_string(page % 1000 + 1));
    for (int i = 0; i < 30; ++i) {
      lines.push_back(Cmd(0, "Tekst lekcji o odbiorniku telewizyjnym, wiersz " + std::to_string(i)));
      bytes += lines.back().size() + 1;
    }
    lines.push_back(Cmd(engine::EndOfPageCode));
  }
  const std::string f = ScriptFile(lines);
  engine::ScriptStore store;
  for (auto _ : state) {
    const auto st = engine::DecodeScript({reinterpret_cast<const uint8_t*>(f.data()), f.size()}, store);
    benchmark::DoNotOptimize(st);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.size()));
}
BENCHMARK(BM_DecodeLessonScript)->Unit(benchmark::kMillisecond);

void PutU16(std::string& s, int v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }

void BM_RunHeavyPage(benchmark::State& state) {
  char tmpl[] = "/tmp/tvt_bench_XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  if (chdir(dir.c_str()) != 0) return;
  setenv("TVT_VIDEO", "headless", 1);
  platform::Start(0, nullptr, "BENCH");
  platform::EnterGraphics(platform::VideoMode::Vga640x480x16);
  gfx::InitGraph();
  tvt::InitMouse();

  // HEAVY.CGV: 2000 segments, no points, no hot areas.
  std::string cgv(4, '\0');
  PutU16(cgv, 2000);
  for (int i = 0; i < 2000; ++i) {
    PutU16(cgv, i % 640); PutU16(cgv, (i * 7) % 430); PutU16(cgv, (i * 13) % 640); PutU16(cgv, (i * 3) % 430);
  }
  PutU16(cgv, 0);
  const uint32_t at = static_cast<uint32_t>(cgv.size());
  for (int i = 0; i < 4; ++i) cgv[i] = char((at >> (8 * i)) & 0xFF);
  cgv += '\0';
  std::ofstream("HEAVY.CGV", std::ios::binary) << cgv;
  std::string hyp(help::HelpSignature);
  std::string idx;
  for (const char* k : {"KINESKOP", "ODCHYLANIE", "GŁOWICA"}) {
    idx += char(std::string_view(k).size());
    idx += k;
    idx += std::string(4, '\0');
  }
  const int32_t base = static_cast<int32_t>(hyp.size() + 6 + idx.size());
  for (int i = 0; i < 4; ++i) hyp += char((base >> (8 * i)) & 0xFF);
  hyp += char(3);
  hyp += '\0';
  hyp += idx;
  hyp += '\0';
  std::ofstream("TV.HYP", std::ios::binary) << hyp;
  tvt::LoadHelpIndex();
  tvt::Engine().HelpLinksActive = true;

  std::vector<std::string> lines = {"[1", Cmd(10), Cmd(1, "HEAVY.CGV")};
  for (int i = 0; i < 20; ++i)
    lines.push_back(Cmd(0, "Ten ~kineskop~ i odchylanie, a potem kineskop oraz odchylanie."));
  lines.push_back(Cmd(20, "0"));
  lines.push_back(Cmd(21, "200"));
  lines.push_back(Cmd(18, "200"));
  lines.push_back(Cmd(22, "200-SIN(%A/20)*100"));
  lines.push_back(Cmd(13, "20+%A*3,%B,23+%A*3,%C"));
  lines.push_back(Cmd(21, "%C"));
  lines.push_back(Cmd(20, "%A+1"));
  lines.push_back(Cmd(19));
  lines.push_back(Cmd(24, "0"));
  lines.push_back(Cmd(engine::EndOfPageCode));
  const std::string f = ScriptFile(lines);
  engine::DecodeScript({reinterpret_cast<const uint8_t*>(f.data()), f.size()}, tvt::Engine().Script);
  for (auto _ : state) benchmark::DoNotOptimize(tvt::RunPage(1));
  std::string rm = "rm -rf '" + dir + "'";
  if (std::system(rm.c_str()) != 0) state.SkipWithError("cleanup");
}
BENCHMARK(BM_RunHeavyPage)->Unit(benchmark::kMillisecond);

void BM_Evaluate20Chars(benchmark::State& state) {
  const std::string expr = "SIN(%A/6)*100+2^3-45";  // 20 characters before %A is replaced
  engine::RealRegisters regs{1.5, 0, 0, 0};
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < 1000000; ++i) sum += engine::EvalReal(expr, regs);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Evaluate20Chars)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The in-process programs of the page (programs.h), each run on a fiber: the starter's
// stack stays as it is (suspended by Asyncify) while the program runs on its own C stack,
// and the program's Exit() swaps back to the starter and never resumes. What the program
// had allocated and not freed is left, as a process's memory is dropped. Its globals keep
// their values for the next run; the companions set their state up in their main
// functions (the test card's clock forgets what it drew when it draws its face), so a
// second run starts as a new process would.
#include "platform/programs.h"

#include <emscripten/fiber.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr size_t kCStack = 1 << 20;
constexpr size_t kAsyncifyStack = 256 << 10;

struct Registered {
  ProgramMain main;
  bool builtin;
};
std::map<std::string, Registered, std::less<>>& Registry() {
  static std::map<std::string, Registered, std::less<>> m;
  return m;
}

struct Run {
  ProgramMain main = nullptr;
  std::vector<std::string> args;
  int status = 0;
  emscripten_fiber_t self{}, starter{};
  std::unique_ptr<char[]> cStack, selfAsync, starterAsync;
};
std::vector<Run*>& Runs() {
  static std::vector<Run*> v;
  return v;
}

[[noreturn]] void LeaveForStarter(int code) {
  Run* r = Runs().back();
  r->status = code;
  emscripten_fiber_swap(&r->self, &r->starter);
  std::abort();  // never resumed
}

void Entry(void* arg) {
  Run* r = static_cast<Run*>(arg);
  std::vector<char*> argv;
  for (std::string& a : r->args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int code = r->main(static_cast<int>(r->args.size()), argv.data());
  // A main that returns ends as a process does: the platform is shut down first.
  Exit(code);
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) words.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// The name as the shell finds it: a file of exactly that name in the current directory.
bool FileNamed(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

void RegisterProgram(std::string_view name, ProgramMain main) {
  Registry()[std::string(name)] = Registered{main, false};
}

void RegisterBuiltin(std::string_view name, ProgramMain main) {
  Registry()[std::string(name)] = Registered{main, true};
}

int RunProgramLine(std::string_view line) {
  std::vector<std::string> words = Words(line);
  if (words.empty()) return 0;
  auto it = Registry().find(words[0]);
  if (it == Registry().end() || (!it->second.builtin && !FileNamed(words[0]))) {
    std::fprintf(stderr, "sh: 1: %s: not found\n", words[0].c_str());
    return 127;
  }
  auto run = std::make_unique<Run>();
  Run* r = run.get();
  r->main = it->second.main;
  r->args = std::move(words);
  r->cStack.reset(new char[kCStack]);
  r->selfAsync.reset(new char[kAsyncifyStack]);
  r->starterAsync.reset(new char[kAsyncifyStack]);
  emscripten_fiber_init_from_current_context(&r->starter, r->starterAsync.get(), kAsyncifyStack);
  emscripten_fiber_init(&r->self, Entry, r, r->cStack.get(), kCStack, r->selfAsync.get(),
                        kAsyncifyStack);
  std::fflush(nullptr);
  BeginInnerProgram();
  Runs().push_back(r);
  SetExitHook(LeaveForStarter);
  emscripten_fiber_swap(&r->starter, &r->self);
  // Back from the program's Exit().
  Runs().pop_back();
  EndInnerProgram();
  return r->status;
}

}  // namespace platform

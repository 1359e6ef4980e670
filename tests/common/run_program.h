// Runs one of the package's programs headless in a scratch copy of the package directory.
//
//   testutil::Sandbox box;                    // a fresh copy of build/package in /tmp
//   box.Remove("TV.GRS");                     // shape the files for the case
//   box.UseTestContent();                     // the frozen lesson, tests and help
//   auto r = box.Run("TVTUTOR", {"/Q"}, "key Esc\n", {{"TVT_MEMORY", "190000"}});
//   r.status, r.out, box.Path("shot.png")     // exit status, console text (UTF-8), files
// TVT_VIDEO=headless and TVT_SHOT=shot.png are always set; the input script is written to
// input.txt and passed as TVT_INPUT.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testutil {

struct RunResult {
  int status = -1;   // exit status, or 128 + signal
  std::string out;   // stdout and stderr
};

class Sandbox {
 public:
  Sandbox() {
    char tmpl[] = "/tmp/tvt-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    for (const auto& e : std::filesystem::directory_iterator(TVT_PACKAGE_DIR))
      std::filesystem::copy(e.path(), dir_ / e.path().filename(),
                            std::filesystem::copy_options::recursive);
  }
  ~Sandbox() {
    if (!getenv("TVT_KEEP_SANDBOX")) std::filesystem::remove_all(dir_);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Puts the frozen course content of the end-to-end tests over the package's copies.
  void UseTestContent() const {
    for (const auto& e : std::filesystem::directory_iterator(TVT_TEST_CONTENT_DIR))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
  void Remove(const std::string& name) const { std::filesystem::remove(dir_ / name); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // Put in front of the program on its command line (for example a tool that drops
  // privileges).
  std::string launcher;

  std::string Read(const std::string& name) const {
    std::ifstream f(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  RunResult Run(const std::string& program, const std::vector<std::string>& args,
                const std::string& script,
                const std::map<std::string, std::string>& env = {}) const {
    Write("input.txt", script);
    std::string cmd = "cd '" + dir_.string() + "' && env TVT_VIDEO=headless TVT_AUDIO=0 " +
                      "TVT_INPUT=input.txt TVT_SHOT=shot.png";
    for (const auto& [k, v] : env) cmd += " " + k + "='" + v + "'";
    cmd += " " + launcher + " ./" + program;
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace testutil

// Runs the TEKSLAD program headless in a scratch directory: the input script in, the
// screens that the script's `shot` lines and TVT_SHOT write out, as text.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tekslad::testing {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Rows first..last-1 of a text screen.
inline std::string Rows(const std::string& screen, int first, int last) {
  std::istringstream in(screen);
  std::string line, out;
  for (int i = 0; std::getline(in, line); ++i)
    if (i >= first && i < last) out += line + "\n";
  return out;
}

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tekslad_XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

  std::string Path(const std::string& name) const { return dir + "/" + name; }

  // Runs the program with `args` and the script; returns its exit status.
  int Run(const std::string& script, std::vector<std::string> args = {},
          std::map<std::string, std::string> env = {}) {
    WriteAll(Path("script.txt"), script);
    ::unlink(Path("last.txt").c_str());
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(120);
      setenv("TVT_VIDEO", "headless", 1);
      setenv("TVT_INPUT", Path("script.txt").c_str(), 1);
      setenv("TVT_SHOT", Path("last.txt").c_str(), 1);
      setenv("TVT_TONES", Path("tones.txt").c_str(), 1);
      setenv("PATH", dir.c_str(), 1);  // RASTROW.DCF is looked for here only
      unsetenv("NO_COLOR");
      unsetenv("TVT_MEMORY");
      for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
      std::vector<char*> argv;
      std::string bin = TVT_BINARY_DIR "/textconv/TEKSLAD";
      argv.push_back(bin.data());
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(bin.c_str(), argv.data());
      _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Shot(const std::string& name) const { return ReadAll(Path(name)); }

  std::string dir;
};

}  // namespace tekslad::testing

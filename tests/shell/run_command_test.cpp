// RunCommand: the interpreter's line, what the shell receives, the child's PATH, the wait
// and the last run error.
#include "tvtutor/toolkit/run_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"
#include "tests/common/run_program.h"

namespace {

namespace fs = std::filesystem;

// Each test runs in a scratch directory that is the current directory.
class RunCommandTest : public ::testing::Test {
 protected:
  RunCommandTest() : shell_("TVT_SHELL", std::nullopt) {
    char tmpl[] = "/tmp/tvt-run-XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = fs::current_path();
    fs::current_path(dir_);
    tvt::ResetCommands();
  }
  ~RunCommandTest() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

  void Script(const std::string& name, const std::string& body) {
    std::ofstream(dir_ / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(dir_ / name, fs::perms::owner_all);
  }
  std::string Read(const std::string& name) {
    std::ifstream f(dir_ / name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  platform::ScopedSetting shell_;
  fs::path dir_, old_;
};

TEST_F(RunCommandTest, LineGoesToTheInterpreterAsGiven) {
  // A stand-in interpreter that writes down its arguments, one per line.
  Script("interp", "printf '%s\\n' \"$@\" > args");
  platform::ScopedSetting shell("TVT_SHELL", (dir_ / "interp").string());
  const std::string longName(300, 'x');
  struct Case { std::string program, parameters, line; };
  const Case cases[] = {
      {"PATRUN " TVT_LAUNCH_WORD, "", "PATRUN " TVT_LAUNCH_WORD " "},
      {"", "", " "},
      {"PCXSHOW A.PCX", "B", "PCXSHOW A.PCX B"},
      {longName, "p", longName.substr(0, 255) + " p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.substr(0, 20));
    tvt::RunCommand(c.program, c.parameters);
    EXPECT_EQ(tvt::Commands().commandLine, "/C " + c.line);
    EXPECT_EQ(Read("args"), "-c\n" + c.line + "\n");
    EXPECT_EQ(tvt::Commands().lastRunError, 0);
  }
}

TEST_F(RunCommandTest, ChildFindsTheCurrentDirectoryFirstAndIsWaitedFor) {
  // `cat` also exists on the system PATH; ours must win. It ends after a pause, so the
  // mark is there only if RunCommand waited.
  Script("cat", "sleep 0.2; echo \"ours $*\" > mark");
  Script("PATRUN", "echo \"[$*]\" > args");
  const char* before = getenv("PATH");
  const std::string parentPath = before ? before : "";
  tvt::RunCommand("cat", "");
  EXPECT_EQ(Read("mark"), "ours \n");
  tvt::RunCommand("PATRUN " TVT_LAUNCH_WORD, "");
  EXPECT_EQ(Read("args"), "[" TVT_LAUNCH_WORD "]\n");
  const char* after = getenv("PATH");
  EXPECT_EQ(after ? after : "", parentPath) << "the parent's PATH must stay as it was";
}

TEST_F(RunCommandTest, FailedStartKeepsTheErrorUntilTheNextRun) {
  {
    platform::ScopedSetting shell("TVT_SHELL", (dir_ / "no-such-shell").string());
    tvt::RunCommand("echo x > mark", "");
    EXPECT_EQ(tvt::Commands().lastRunError, ENOENT);
    EXPECT_FALSE(fs::exists(dir_ / "mark"));
  }
  tvt::RunCommand("echo x > mark", "");
  EXPECT_EQ(tvt::Commands().lastRunError, 0);
  EXPECT_EQ(Read("mark"), "x\n");
}

}  // namespace

namespace {

// Printer type 8 and SIGTERM or SIGHUP while the external driver runs (held by a pause of
// its own): TVTUTOR ends the driver, gives PRINTER.DRV its name back, and ends by the signal.
TEST(ExternalDriver, EndSignalsUndoTheRename) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    testutil::Sandbox box;
    box.Write("PRINTER.DRV", "#!/bin/sh\necho $$ > drv.pid\nexec sleep 30\n");
    chmod(box.Path("PRINTER.DRV").c_str(), 0755);
    // The options: printer type 8 (seven steps down from type 1); a lesson; Alt+D prints.
    std::string script = "click 380 390\n";
    for (int k = 0; k < 7; ++k) script += "key Down\n";
    script += "key Enter\nclick 125 360 left\nclick 75 55 left\nkey Alt+D\nwait 30000\n";
    box.Write("input.txt", script);
    const pid_t tvtutor = fork();
    ASSERT_GE(tvtutor, 0);
    if (tvtutor == 0) {
      if (chdir(box.Path("").c_str()) != 0) _exit(127);
      setenv("TVT_VIDEO", "headless", 1);
      setenv("TVT_AUDIO", "0", 1);
      setenv("TVT_INPUT", "input.txt", 1);
      execl("./TVTUTOR", "TVTUTOR", "/Q", static_cast<char*>(nullptr));
      _exit(127);
    }
    // On a failed check the program and its driver must not outlive the test: ctest would
    // wait for them on the output pipe.
    struct Reaper {
      pid_t pid;
      testutil::Sandbox& box;
      ~Reaper() {
        if (pid <= 0) return;
        const std::string driver = box.Read("drv.pid");
        if (!driver.empty()) kill(std::stoi(driver), SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    } reaper{tvtutor, box};
    // Generous waits: a loaded machine may take seconds to start the program.
    for (int i = 0; i < 2000 && box.Read("drv.pid").empty(); ++i) usleep(10000);
    ASSERT_FALSE(box.Read("drv.pid").empty()) << "the driver never started";
    EXPECT_TRUE(std::filesystem::exists(box.Path("PRINTDRV.EXE")));
    kill(tvtutor, sig);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 1000 && (ended = waitpid(tvtutor, &status, WNOHANG)) == 0; ++i) {
      usleep(10000);
    }
    if (ended == tvtutor) reaper.pid = 0;
    ASSERT_TRUE(WIFSIGNALED(status)) << "TVTUTOR did not end by the signal";
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(std::filesystem::exists(box.Path("PRINTER.DRV")));
    EXPECT_FALSE(std::filesystem::exists(box.Path("PRINTDRV.EXE")));
  }
}

}  // namespace

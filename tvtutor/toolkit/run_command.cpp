// RunCommand on Linux: posix_spawn of the shell with a PATH that starts at the current
// directory, then a wait for it that ignores interruptions. SIGTERM and SIGHUP are blocked
// but for the wait itself (ppoll on the child's pidfd), so that one that comes between
// the start and the wait is not lost.
#include "tvtutor/toolkit/run_command.h"

#include "platform/platform.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/settings.h"

extern char** environ;

namespace tvt {
namespace {

constexpr size_t kMaxText = 255;
constexpr const char* kDefaultShell = "/bin/sh";

CommandState g_commands;

std::string_view Cut(std::string_view text) { return text.substr(0, kMaxText); }

volatile std::sig_atomic_t g_endSignal = 0;
void NoteEndSignal(int sig) { g_endSignal = sig; }

// The child and everything it started (the interpreter may run the program as its own
// child): each process's children as the kernel lists them.
std::vector<pid_t> ProcessTree(pid_t root) {
  std::vector<pid_t> tree = {root};
  for (size_t k = 0; k < tree.size() && tree.size() < 4096; ++k) {
    const std::string list = "/proc/" + std::to_string(tree[k]) + "/task/" +
                             std::to_string(tree[k]) + "/children";
    if (FILE* f = std::fopen(list.c_str(), "r")) {
      long child = 0;
      while (std::fscanf(f, "%ld", &child) == 1) tree.push_back(static_cast<pid_t>(child));
      std::fclose(f);
    }
  }
  return tree;
}

std::string CurrentDirectory() {
  std::vector<char> buf(4096);
  for (;;) {
    if (getcwd(buf.data(), buf.size())) return buf.data();
    if (errno != ERANGE || buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
}

// The parent's environment with PATH replaced by "CWD:PATH" (or "CWD" when there is none).
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  std::string path = "PATH=" + CurrentDirectory();
  for (char** e = environ; e && *e; ++e) {
    if (std::strncmp(*e, "PATH=", 5) == 0) {
      path += ':';
      path += *e + 5;
    } else {
      env.emplace_back(*e);
    }
  }
  env.push_back(std::move(path));
  return env;
}

}  // namespace

CommandState& Commands() { return g_commands; }
void ResetCommands() { g_commands = CommandState{}; }

void RunCommand(std::string_view program, std::string_view parameters) {
  CommandState& c = g_commands;
  c.lastRunError = 0;
  const std::string line = std::string(Cut(program)) + " " + std::string(Cut(parameters));
  c.commandLine = "/C " + line;

  const std::string shell = platform::SettingOr("TVT_SHELL", kDefaultShell);
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = shell, dashC = "-c", arg2 = line;
  char* argv[] = {arg0.data(), dashC.data(), arg2.data(), nullptr};

  // As system() does: the child gets the terminal's Ctrl+C, the waiting parent does not.
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  // SIGTERM and SIGHUP are noted (not restarting the wait) and end the child as well.
  struct sigaction note {}, oldTerm {}, oldHup {};
  note.sa_handler = NoteEndSignal;
  sigemptyset(&note.sa_mask);
  g_endSignal = 0;
  c.endSignal = 0;
  sigaction(SIGTERM, &note, &oldTerm);
  sigaction(SIGHUP, &note, &oldHup);
  sigset_t ends, unblocked;
  sigemptyset(&ends);
  sigaddset(&ends, SIGTERM);
  sigaddset(&ends, SIGHUP);
  sigprocmask(SIG_BLOCK, &ends, &unblocked);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGHUP);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &unblocked);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::fflush(nullptr);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, shell.c_str(), nullptr, &attr, argv, envp.data());
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    c.lastRunError = static_cast<uint16_t>(err);
  } else {
    int status = 0;
    bool ended = false;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
      if (g_endSignal && !ended) {
        for (pid_t p : ProcessTree(pid)) kill(p, SIGTERM);
        ended = true;
      }
      if (pidfd >= 0) {
        // Until the child ends or one of the two signals comes (only here unblocked), and
        // a look every 0.1 s for one that another thread (SDL's) took.
        pollfd child = {pidfd, POLLIN, 0};
        const timespec look = {0, 100'000'000};
        ppoll(&child, 1, &look, &unblocked);
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) break;
      } else {
        // No pidfd (a kernel before 5.3): the plain wait, a signal noted before it
        // waits for the child's own end.
        sigprocmask(SIG_SETMASK, &unblocked, nullptr);
        if (waitpid(pid, &status, 0) >= 0 || errno != EINTR) break;
      }
    }
    if (pidfd >= 0) close(pidfd);
    c.endSignal = g_endSignal;
    // The companion's window is gone; without a window manager nothing would give the
    // keyboard back to ours.
    platform::TakeFocus();
  }
  // A signal still pending reaches NoteEndSignal here, before the old handlers return.
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGHUP, &oldHup, nullptr);
  if (!c.endSignal) c.endSignal = g_endSignal;  // arrived before the child was waited for
}

void EndBySignal() {
  const int sig = g_commands.endSignal;
  if (!sig) return;
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace tvt

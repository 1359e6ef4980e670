// RunCommand on Linux: posix_spawn of the shell with a PATH that starts at the current
// directory, then a wait for it that ends it on SIGTERM or SIGHUP.
#include "tvtutor/toolkit/run_command.h"

#include "platform/platform.h"

#include <pthread.h>
#include <spawn.h>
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
pthread_t g_waiter;  // the thread that waits for the child
// Inside sigsuspend the waiting thread takes the signal first; outside it (between two
// looks at the child) a library's own thread that does not block it may take it. Passed on,
// it stays pending for the waiting thread and wakes its next sigsuspend.
void NoteEndSignal(int sig) {
  g_endSignal = sig;
  if (!pthread_equal(pthread_self(), g_waiter)) pthread_kill(g_waiter, sig);
}
void NoteChild(int) {}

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
  // SIGTERM and SIGHUP are noted and end the child as well. They and SIGCHLD stay blocked
  // except inside the wait's sigsuspend, so that an end signal arriving at any moment of the
  // run, even before the wait begins, wakes it.
  struct sigaction note {}, oldTerm {}, oldHup {}, child {}, oldChild {};
  note.sa_handler = NoteEndSignal;
  sigemptyset(&note.sa_mask);
  child.sa_handler = NoteChild;
  sigemptyset(&child.sa_mask);
  g_endSignal = 0;
  g_waiter = pthread_self();
  c.endSignal = 0;
  sigset_t waitSignals, oldMask;
  sigemptyset(&waitSignals);
  sigaddset(&waitSignals, SIGTERM);
  sigaddset(&waitSignals, SIGHUP);
  sigaddset(&waitSignals, SIGCHLD);
  sigprocmask(SIG_BLOCK, &waitSignals, &oldMask);
  sigaction(SIGTERM, &note, &oldTerm);
  sigaction(SIGHUP, &note, &oldHup);
  sigaction(SIGCHLD, &child, &oldChild);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGHUP);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &oldMask);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::fflush(nullptr);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, shell.c_str(), nullptr, &attr, argv, envp.data());
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    c.lastRunError = static_cast<uint16_t>(err);
  } else {
    sigset_t waiting = oldMask;
    sigdelset(&waiting, SIGTERM);
    sigdelset(&waiting, SIGHUP);
    sigdelset(&waiting, SIGCHLD);
    int status = 0;
    bool ended = false;
    for (;;) {
      const pid_t r = waitpid(pid, &status, WNOHANG);
      if (r == pid || (r < 0 && errno != EINTR)) break;
      if (g_endSignal && !ended) {
        for (pid_t p : ProcessTree(pid)) kill(p, SIGTERM);
        ended = true;
      }
      if (r == 0) sigsuspend(&waiting);
    }
    c.endSignal = g_endSignal;
    // The companion's window is gone; without a window manager nothing would give the
    // keyboard back to ours.
    platform::TakeFocus();
  }
  // Unblocked while the note is still installed: a signal held back till now is noted, not
  // taken with the old disposition before the caller could undo its renames.
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGHUP, &oldHup, nullptr);
  sigaction(SIGCHLD, &oldChild, nullptr);
  if (!c.endSignal) c.endSignal = g_endSignal;  // arrived after the child had ended
}

void EndBySignal() {
  const int sig = g_commands.endSignal;
  if (!sig) return;
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace tvt

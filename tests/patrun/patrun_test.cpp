// PATRUN as a process in a copy of the package: the launch word, the renames around the
// run, what the test card receives, and a start that fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/common/run_program.h"

namespace {

using testutil::Sandbox;

constexpr const char* kWord = TVT_LAUNCH_WORD;

// Puts a shell script in place of the test card that writes down its name and arguments.
void RecordingCard(const Sandbox& box) {
  box.Write("PATTERN2.DLL", "#!/bin/sh\necho \"${0##*/} [$*]\" > ran.txt\n");
  chmod(box.Path("PATTERN2.DLL").c_str(), 0755);
}

bool Exists(const Sandbox& box, const std::string& name) {
  return std::filesystem::exists(box.Path(name));
}

TEST(Patrun, RunsTheCardUnderItsRunNameAndRenamesItBack) {
  Sandbox box;
  box.Write("card.txt", "wait 1\nkey Esc\n");
  auto r = box.Run("PATRUN", {kWord}, "",
                   {{"TVT_INPUT_PATTERN2", "card.txt"}, {"TVT_SHOT_PATTERN2", "card.png"}});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(Exists(box, "card.png")) << "the test card did not run: " << r.out;
  EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
  EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
}

TEST(Patrun, FurtherParametersAreNotPassedOn) {
  Sandbox box;
  RecordingCard(box);
  auto r = box.Run("PATRUN", {kWord, "A.PCX", kWord}, "");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(box.Read("ran.txt"), "PATTERN2.EXE []\n");
  EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
  EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
}

TEST(Patrun, WithoutTheExactWordNothingHappens) {
  std::string lower = kWord, longer = std::string(kWord) + "X";
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::vector<std::vector<std::string>> cases = {
      {}, {lower}, {longer}, {std::string(kWord).substr(0, 9)}, {"x", kWord}, {""}};
  Sandbox box;
  RecordingCard(box);
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
    auto r = box.Run("PATRUN", args, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(Exists(box, "ran.txt"));
    EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
    EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
  }
}

TEST(Patrun, RenamesAreUndoneWhenTheRunFails) {
  {
    SCOPED_TRACE("no interpreter");
    Sandbox box;
    RecordingCard(box);
    auto r = box.Run("PATRUN", {kWord}, "", {{"TVT_SHELL", "/nonexistent/sh"}});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(Exists(box, "ran.txt"));
    EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
    EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
  }
  {
    SCOPED_TRACE("the card fails at once");
    Sandbox box;
    box.Write("PATTERN2.DLL", "not a program");
    chmod(box.Path("PATTERN2.DLL").c_str(), 0755);
    auto r = box.Run("PATRUN", {kWord}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
    EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
  }
  {
    SCOPED_TRACE("no card");
    Sandbox box;
    box.Remove("PATTERN2.DLL");
    auto r = box.Run("PATRUN", {kWord}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("PATTERN2.EXE"), std::string::npos) << "the shell reports it: " << r.out;
    EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
  }
}

}  // namespace

namespace {

// A process that is there and not a zombie waiting to be collected.
bool Running(pid_t pid) {
  for (int i = 0; i < 100; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    if (!(stat >> pidText >> name >> state) || state == "Z" || state == "X") return false;
    usleep(10000);
  }
  return true;
}

// SIGTERM or SIGHUP while the card runs (the card held by a pause of its own): PATRUN ends
// the card, gives PATTERN2.DLL its name back and ends by that signal.
TEST(Patrun, EndSignalsEndTheCardAndUndoTheRename) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    Sandbox box;
    box.Write("PATTERN2.DLL", "#!/bin/sh\necho $$ > card.pid\nexec sleep 30\n");
    chmod(box.Path("PATTERN2.DLL").c_str(), 0755);
    const pid_t patrun = fork();
    ASSERT_GE(patrun, 0);
    if (patrun == 0) {
      if (chdir(box.Path("").c_str()) != 0) _exit(127);
      setenv("TVT_VIDEO", "headless", 1);
      execl("./PATRUN", "PATRUN", kWord, static_cast<char*>(nullptr));
      _exit(127);
    }
    // Generous waits: a loaded machine may take seconds to start a process.
    for (int i = 0; i < 2000 && box.Read("card.pid").empty(); ++i) usleep(10000);
    const pid_t card = std::atoi(box.Read("card.pid").c_str());
    ASSERT_GT(card, 0) << "the card never started";
    EXPECT_TRUE(Exists(box, "PATTERN2.EXE"));
    kill(patrun, sig);
    int status = 0;
    for (int i = 0; i < 1000 && waitpid(patrun, &status, WNOHANG) == 0; ++i) usleep(10000);
    ASSERT_TRUE(WIFSIGNALED(status)) << "PATRUN did not end by the signal";
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(Exists(box, "PATTERN2.DLL"));
    EXPECT_FALSE(Exists(box, "PATTERN2.EXE"));
    EXPECT_FALSE(Running(card)) << "the card is still running";
  }
}

}  // namespace

// The command line of tvtool: help, errors as FILE:LINE: message with exit code 1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/tvtool/diag.h"

namespace {

const std::string kTool = std::string(TVT_BINARY_DIR) + "/tools/tvtool/tvtool";

// Runs the tool; returns its exit code and what it wrote to stderr (and stdout).
int RunTool(const std::string& args, std::string& output) {
  std::string cmd = kTool + " " + args + " 2>&1";
  FILE* f = popen(cmd.c_str(), "r");
  output.clear();
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) output.append(buf, n);
  int status = pclose(f);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TvtoolCli, HelpAndErrors) {
  std::string out;
  EXPECT_EQ(RunTool("--help", out), 0);
  for (const char* cmd : {"grs build", "bvf dump", "cgv decompile", "image mnu build", "image info dump"})
    EXPECT_NE(out.find(cmd), std::string::npos) << cmd;
  EXPECT_EQ(RunTool("cgv render --help", out), 0);
  EXPECT_NE(out.find("--offset"), std::string::npos);
  EXPECT_EQ(RunTool("frobnicate", out), 1);
  EXPECT_EQ(RunTool("cgv build", out), 1);  // no operand: the usage line
  EXPECT_NE(out.find("usage: tvtool cgv build"), std::string::npos);

  auto dir = std::filesystem::temp_directory_path() / ("tvtool_cli_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string src = (dir / "bad.cgvs").string();
  ASSERT_TRUE(tvtool::WriteTextFile(src, "line 0 0 1 1\ncircle 1 2\n"));
  EXPECT_EQ(RunTool("cgv build " + src + " -o " + (dir / "BAD.CGV").string(), out), 1);
  EXPECT_EQ(out, src + ":2: circle takes CX CY R [SEGMENTS], not 2 numbers\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "BAD.CGV"));
  std::filesystem::remove_all(dir);
}

}  // namespace

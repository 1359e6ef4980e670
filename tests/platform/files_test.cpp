// DOS names on a case-sensitive file system.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"

namespace platform {
namespace {

class DosFiles : public ::testing::Test {
 protected:
  DosFiles() {
    char tmpl[] = "/tmp/tvt_files_XXXXXX";
    dir_ = mkdtemp(tmpl);
    if (!getcwd(old_, sizeof old_)) old_[0] = 0;
    EXPECT_EQ(chdir(dir_.c_str()), 0);
    mkdir("Data", 0755);
    mkdir("Data/pics", 0755);
    mkdir("tv.grs.d", 0755);
    Write("tv.grs", "icons");
    Write("Data/Resourc1.cgv", "picture");
    Write("Data/pics/LOGO.PCX", "pcx");
    Write("paleta.inf", "lower");
    Write("PALETA.INF", "upper");
    Write("PATTERN2.DLL", "program");
  }
  ~DosFiles() override {
    EXPECT_EQ(chdir(old_), 0);
    std::string cmd = "rm -rf '" + dir_ + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
  static void Write(const char* name, const char* text) { std::ofstream(name) << text; }

  std::string dir_;
  char old_[4096];
};

TEST_F(DosFiles, NamesMatchWithoutRegardToCaseComponentByComponent) {
  struct { const char* dos; const char* found; } cases[] = {
      {"TV.GRS", "tv.grs"},
      {"tv.grs", "tv.grs"},
      {"DATA\\RESOURC1.CGV", "Data/Resourc1.cgv"},
      {"data/PICS/logo.pcx", "Data/pics/LOGO.PCX"},
      {"./Data/../TV.GRS", "Data/../tv.grs"},
      {"PALETA.INF", "PALETA.INF"},   // the exact name wins over another case
      {"Paleta.Inf", "PALETA.INF"},   // otherwise the first in byte order
      {"TV.GRS.D", nullptr},          // a directory is not a file
      {"DATA", nullptr},
      {"TV.GRS/X", nullptr},
      {"NOPE.DAT", nullptr},
      {"DATA/", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos);
    auto f = FindDosFile(c.dos);
    if (c.found) {
      ASSERT_TRUE(f.has_value());
      EXPECT_EQ(*f, c.found);
    } else {
      EXPECT_FALSE(f.has_value()) << *f;
    }
    EXPECT_EQ(DosFileExists(c.dos), c.found != nullptr);
  }
  auto abs = FindDosFile(dir_ + "/DATA/PICS/LOGO.PCX");
  ASSERT_TRUE(abs.has_value());
  EXPECT_EQ(*abs, dir_ + "/Data/pics/LOGO.PCX");
}

TEST_F(DosFiles, ReadsWholeFilesOrUpToALimit) {
  std::vector<uint8_t> out;
  ASSERT_TRUE(ReadDosFile("DATA/RESOURC1.CGV", out));
  EXPECT_EQ(std::string(out.begin(), out.end()), "picture");
  ASSERT_TRUE(ReadDosFile("DATA/RESOURC1.CGV", out, 3));
  EXPECT_EQ(std::string(out.begin(), out.end()), "pic");
  EXPECT_FALSE(ReadDosFile("MISSING.DAT", out));
  EXPECT_TRUE(out.empty());
}

TEST_F(DosFiles, RenameKeepsTheDirectoryAndNeverReplacesAFile) {
  ASSERT_TRUE(RenameDosFile("pattern2.dll", "PATTERN2.EXE"));
  EXPECT_FALSE(DosFileExists("PATTERN2.DLL"));
  EXPECT_TRUE(DosFileExists("PATTERN2.EXE"));
  ASSERT_TRUE(RenameDosFile("PATTERN2.EXE", "PATTERN2.DLL"));
  EXPECT_EQ(*FindDosFile("pattern2.dll"), "PATTERN2.DLL");

  EXPECT_FALSE(RenameDosFile("PATTERN2.DLL", "tv.GRS"));   // taken
  EXPECT_FALSE(RenameDosFile("MISSING.DLL", "X.EXE"));
  EXPECT_FALSE(RenameDosFile("PATTERN2.DLL", "DATA/X.EXE"));
  EXPECT_TRUE(DosFileExists("PATTERN2.DLL"));

  ASSERT_TRUE(RenameDosFile("DATA/RESOURC1.CGV", "RESOURC2.CGV"));
  EXPECT_EQ(*FindDosFile("DATA/RESOURC2.CGV"), "Data/RESOURC2.CGV");
  ASSERT_TRUE(RenameDosFile("TV.GRS", "TV.GRS"));   // a change of case only
  EXPECT_EQ(*FindDosFile("tv.grs"), "TV.GRS");
}

}  // namespace
}  // namespace platform

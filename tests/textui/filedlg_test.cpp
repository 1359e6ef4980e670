// The file and change-directory dialogs, on a scratch directory tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "fake_backend.h"
#include "platform/mazovia.h"
#include "textui/filedlg.h"

namespace textui::testing {
namespace {

TEST(FileNames, WildcardsAndFullPaths) {
  struct W { const char* pattern; const char* name; bool match; } ws[] = {
      {"*.*", "LIST", true},      {"*.*", "a.txt", true},   {"*.txt", "A.TXT", true},
      {"*.txt", "a.txt.bak", false}, {"?.c", "ab.c", false}, {"t?k*.d", "TEKST.DAT", false},
      {"te?st.*", "TEKST.MAZ", true},
  };
  for (auto w : ws) EXPECT_EQ(WildcardMatch(w.pattern, w.name), w.match) << w.pattern << " " << w.name;
  struct P { const char* path; const char* cwd; const char* full; } ps[] = {
      {"a.txt", "/home/u", "/home/u/a.txt"}, {"../b", "/home/u", "/home/b"},
      {"/x/./y/", "/home", "/x/y"},          {"..", "/", "/"},
      {"", "/home/u", "/home/u"},
  };
  for (auto p : ps) EXPECT_EQ(FullPath(p.path, p.cwd), p.full) << p.path;
}

TEST(FileNames, InformationLineOfFilesAndDirectories) {
  EXPECT_EQ(EntryInfoLine("TEKST.TXT", false, 6018, 5, 10, 1994, 9, 7, "Katalog"),
            std::string(" TEKST.TXT    6018       5 ") + std::string(MZ("Paź")) + ", 1994   9:07");
  EXPECT_EQ(EntryInfoLine("DOKUMENTY", true, 0, 31, 12, 2026, 23, 59, "Katalog"),
            " DOKUMENTY    Katalog   31 Gru, 2026  23:59");
  // Longer names: up to 16 characters push the rest right, beyond that they are cut; the
  // line never passes the 47 columns of the information pane.
  EXPECT_EQ(EntryInfoLine("SPRAWOZDANIE.TXT", false, 123456789, 1, 1, 2000, 0, 0, "Katalog"),
            " SPRAWOZDANIE.TXT 123456789  1 Sty, 2000   0:00");
  const std::string cut = EntryInfoLine("sprawozdanie-roczne-1994.txt", false, 6018, 5, 10, 1994, 9, 7, "Katalog");
  EXPECT_EQ(cut.substr(0, 18), " sprawozdanie-ro~ ");
  EXPECT_LE(cut.size(), 47u);
  EXPECT_EQ(cut.substr(cut.size() - 5), " 9:07");
}

// A scratch tree: root/{a.txt, b.dat, sub/, sub/inner/}; the current directory is root.
class DirTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    char tmpl[] = "/tmp/textui_dirs_XXXXXX";
    root = mkdtemp(tmpl);
    std::ofstream(root + "/a.txt") << "a";
    std::ofstream(root + "/b.dat") << "bb";
    mkdir((root + "/sub").c_str(), 0755);
    mkdir((root + "/sub/inner").c_str(), 0755);
    old = CurrentDirectory();
    ASSERT_EQ(chdir(root.c_str()), 0);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(old.c_str()), 0);
    std::system(("rm -rf " + root).c_str());
    UiTest::TearDown();
  }
  struct Bare : App { Bare() : App({}, {}, "") {} };
  std::string root, old;
};

TEST_F(DirTest, FileDialogListsFilesThenDirectoriesAndReturnsTheFullPath) {
  Bare app;
  fake.Key(key::Tab);   // into the list
  fake.Key(key::Down);  // b.dat: the name line follows the list
  fake.Key(key::Enter);
  std::string path;
  ASSERT_TRUE(RunFileDialog("Odczyt pliku", "*.*", 100, path));
  EXPECT_EQ(path, root + "/b.dat");
  const Grid& g = fake.frames[2];  // after the Down
  const int x = 15, y = 2;          // the dialog, 49 x 20, centred on the desktop
  EXPECT_EQ(GridText(g, fake.charset(), Rect{x, y + 2, x + 49, y + 11}),
            "║  Nazwa                                        ║\n"
            "║   b.dat                      ▐↓▌   Otwórz  ▄  ║\n"
            "║                                   ▀▀▀▀▀▀▀▀▀▀  ║\n"
            "║  Pliki                                        ║\n"
            "║   a.txt        │                   Anuluj  ▄  ║\n"
            "║   b.dat        │                  ▀▀▀▀▀▀▀▀▀▀  ║\n"
            "║   sub/         │                              ║\n"
            "║   ../          │                              ║\n"
            "║                │                              ║\n");
  std::string info = GridText(g, fake.charset(), Rect{x + 1, y + 16, x + 48, y + 18});
  EXPECT_EQ(info.substr(0, info.find('\n')).find(" " + root + "/*.*"), 0u) << info;
  EXPECT_EQ(info.substr(info.find('\n') + 1, 24), " b.dat        2         ") << info;
}

TEST_F(DirTest, FileDialogWildcardsDirectoriesAndBadPaths) {
  Bare app;
  // A wildcard filters the list; a directory name enters it; a missing directory is an
  // error box; a name in an existing directory is accepted even if the file is missing.
  fake.Type("*.txt");
  fake.Key(key::Enter);
  fake.Type("sub");
  fake.Key(key::Enter);
  fake.Type("nie/ma/x.txt");
  fake.Key(key::Enter);
  fake.Key(key::Enter);  // OK of the error box
  fake.Type("nowy.txt");
  fake.Key(key::Enter);
  std::string path;
  ASSERT_TRUE(RunFileDialog("Odczyt pliku", "*.*", 100, path));
  EXPECT_EQ(path, root + "/sub/nowy.txt");
  bool sawError = false;
  for (const Grid& g : fake.frames)
    sawError |= GridText(g, fake.charset()).find("Wadliwa ścieżka dostępu.") != std::string::npos;
  EXPECT_TRUE(sawError);
  EXPECT_FALSE(HistoryList(100).empty());

  fake.Key(key::Esc);
  EXPECT_FALSE(RunFileDialog("Odczyt pliku", "*.*", 100, path));
}

TEST_F(DirTest, DirectoryTreeShowsThePathAndTheSubdirectories) {
  std::vector<std::string> paths;
  int at = -1;
  auto rows = DirTreeRows("Dyski", root, paths, at);
  std::string shown;
  for (size_t i = 0; i < rows.size(); ++i)
    shown += FromScreenBytes(fake.charset(), rows[i]) + " = " + paths[i] + "\n";
  std::string name = root.substr(5);  // below /tmp
  EXPECT_EQ(shown, "Dyski = \n"
                   "└─┬/ = /\n"
                   "  └─┬tmp = /tmp\n"
                   "    └─┬" + name + " = " + root + "\n"
                   "      └──sub = " + root + "/sub\n");
  EXPECT_EQ(at, 3);
}

TEST_F(DirTest, ChangeDirectoryDialog) {
  Bare app;
  // A bad name gives the warning and keeps the dialog; "Anuluj" puts the current
  // directory back; the tree's "Zmień" on "sub" fills the line; OK changes to it.
  fake.Type("nie_ma");
  fake.Key(key::Enter);
  fake.Key(key::Enter);                          // OK of "Wadliwy katalog."
  fake.Key(platform::AltLetterCode('a'));        // Anuluj
  fake.Key(key::Tab);                            // into the tree
  fake.Key(key::Down);                           // .../sub
  fake.Key(platform::AltLetterCode('z'));        // Zmień
  fake.Key(platform::AltLetterCode('k'));        // OK
  RunChangeDirDialog("Zmiana katalogu", 101);
  EXPECT_EQ(CurrentDirectory(), root + "/sub");
  // Frames are drawn before each event: 7 shows the warning box, 9 follows Alt+A.
  EXPECT_NE(GridText(fake.frames[7], fake.charset()).find("Wadliwy katalog."), std::string::npos);
  EXPECT_NE(GridText(fake.frames[6], fake.charset(), Rect{15, 6, 64, 7}).find("nie_ma"),
            std::string::npos);
  EXPECT_NE(GridText(fake.frames[9], fake.charset(), Rect{15, 6, 64, 7}).find(root),
            std::string::npos);
}

}  // namespace
}  // namespace textui::testing

// TEKSLAD's command line, run as a whole process in a scratch directory through sh (for
// redirections, pipes to and from iconv, and file size limits).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tekslad/run_headless.h"

namespace tekslad::testing {
namespace {

const std::string kTekslad = TVT_BINARY_DIR "/textconv/TEKSLAD";

// Polish prose with every letter, CR LF line ends.
const std::string kProse =
    "Zażółć gęślą jaźń. Źródło sygnału telewizyjnego doprowadzone jest do głowicy w.cz.,\r\n"
    "gdzie następuje wzmocnienie i przemiana częstotliwości. ŻÓŁW, ĄĘ, ŚĆ, ŃŹ: wielkie\r\n"
    "litery też są. Odbiornik zawiera układy odchylania poziomego i pionowego.\r\n";

class Cli : public Scratch {
 protected:
  // Runs `command` (TEKSLAD stands for the program) in the scratch directory; the exit
  // status, with standard error in err_.
  int Sh(const std::string& command) {
    std::string cmd;
    for (size_t at = 0, next; at < command.size(); at = next + 7) {
      next = command.find("TEKSLAD", at);
      if (next == std::string::npos) next = command.size();
      cmd += command.substr(at, next - at);
      if (next < command.size()) cmd += "\"" + kTekslad + "\"";
    }
    std::string full = "cd '" + dir + "' && export LC_ALL=C && { " + cmd + " ; } 2>err.txt";
    int status = std::system(full.c_str());
    err_ = ReadAll(Path("err.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }
  // The file in a standard that iconv knows.
  void Iconv(const std::string& name, const char* charset, const std::string& utf8 = kProse) {
    WriteAll(Path("utf8.tmp"), utf8);
    ASSERT_EQ(Sh(std::string("iconv -f UTF-8 -t ") + charset + " utf8.tmp > '" + name + "'"), 0);
  }
  std::string File(const std::string& name) { return ReadAll(Path(name)); }
  std::string err_;
};

TEST_F(Cli, DetectNamesEveryFileAndReportsTheUnreadable) {
  Iconv("a.852", "CP852");
  Iconv("b.iso", "ISO-8859-2");
  Iconv("c.win", "CP1250");
  WriteAll(Path("d.utf"), kProse);
  WriteAll(Path("e.txt"), "Zazolc gesla jazn\r\n");
  ASSERT_EQ(Sh("TEKSLAD --convert utf8 maz d.utf -o f.maz"), 0) << err_;
  EXPECT_EQ(Sh("TEKSLAD --detect a.852 b.iso c.win d.utf e.txt f.maz > out.txt"), 0) << err_;
  std::string out = File("out.txt");
  EXPECT_EQ(out,
            "a.852\t852\t1.00\nb.iso\tiso2\t1.00\nc.win\tcp1250\t1.00\nd.utf\tutf8\t1.00\n"
            "e.txt\tascii\t1.00\nf.maz\tmaz\t1.00\n");
  // From standard input too; a missing file and a directory are reported, the rest named.
  EXPECT_EQ(Sh("TEKSLAD --detect - none . a.852 < c.win > out.txt"), 1);
  EXPECT_EQ(File("out.txt"), "-\tcp1250\t1.00\na.852\t852\t1.00\n");
  EXPECT_NE(err_.find("TEKSLAD: Nie można odczytać pliku none: "), std::string::npos) << err_;
  EXPECT_NE(err_.find("TEKSLAD: Nie można odczytać pliku .: "), std::string::npos) << err_;
}

TEST_F(Cli, ConvertsAsIconvDoes) {
  // Every byte of code page 852 into UTF-8 and back, and the prose through Windows-1250.
  std::string all852;
  for (int b = 1; b < 256; ++b) all852 += static_cast<char>(b);
  WriteAll(Path("all.852"), all852);
  EXPECT_EQ(Sh("TEKSLAD --convert 852 utf8 all.852 -o ours.utf"), 0) << err_;
  EXPECT_EQ(Sh("iconv -f CP852 -t UTF-8 all.852 > theirs.utf"), 0);
  EXPECT_EQ(File("ours.utf"), File("theirs.utf"));
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 852 ours.utf -o back.852"), 0) << err_;
  EXPECT_EQ(File("back.852"), all852);

  WriteAll(Path("p.utf"), kProse);
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 cp1250 p.utf | TEKSLAD --convert cp1250 iso2 - -o p.iso"),
            0) << err_;
  EXPECT_EQ(Sh("iconv -f UTF-8 -t ISO-8859-2 p.utf | cmp - p.iso"), 0);
  EXPECT_EQ(Sh("TEKSLAD --convert auto utf8 p.iso | cmp - p.utf"), 0) << err_;
}

TEST_F(Cli, TheNineGiveTheViewersBytes) {
  // F4 of the viewer converts into the screen standard under the standard's extension;
  // the command line gives the same bytes.
  Iconv("T.TXT", "CP852");
  ASSERT_EQ(Sh("printf 'key Alt+2\\nkey Down\\nkey Down\\nkey Down\\nkey Down\\nkey Down\\nkey "
               "Down\\nkey Enter\\nkey F4\\nkey Enter\\nkey Alt+Z\\n' > s.txt && TVT_VIDEO=headless "
               "TVT_INPUT=s.txt TEKSLAD T.TXT"),
            0) << err_;
  // Screen standard choice 6 from Mazovia: Logic. The file standard is Mazovia (default),
  // so the viewer converts Mazovia -> Logic.
  ASSERT_TRUE(::access(Path("T.LOG").c_str(), F_OK) == 0) << "the viewer wrote no T.LOG";
  EXPECT_EQ(Sh("TEKSLAD --convert maz logic T.TXT -o cli.log"), 0) << err_;
  EXPECT_EQ(File("cli.log"), File("T.LOG"));
}

TEST_F(Cli, NeverOverwritesAndGoesOnWithTheOthers) {
  WriteAll(Path("a.txt"), kProse);
  WriteAll(Path("b.txt"), kProse);
  ASSERT_EQ(Sh("mkdir out && echo old > out/a.txt"), 0);
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 852 a.txt b.txt -d out"), 1);
  EXPECT_EQ(err_, "TEKSLAD: Plik wynikowy out/a.txt istnieje. Operacja przerwana.\n");
  EXPECT_EQ(File("out/a.txt"), "old\n");
  EXPECT_EQ(Sh("iconv -f UTF-8 -t CP852 b.txt | cmp - out/b.txt"), 0);
  // -o too, and a name that differs only in case counts as the same (as F4 has it).
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 852 a.txt -o out/A.TXT"), 1);
  EXPECT_EQ(err_, "TEKSLAD: Plik wynikowy out/A.TXT istnieje. Operacja przerwana.\n");
  EXPECT_EQ(File("out/a.txt"), "old\n");
  EXPECT_FALSE(std::filesystem::exists(Path("out/A.TXT")));
  // A target that cannot be made is named with its cause.
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 852 a.txt -o none/a.txt"), 1);
  EXPECT_EQ(err_, "TEKSLAD: Nie można utworzyć pliku none/a.txt: No such file or directory\n");
}

TEST_F(Cli, SeveralSourcesAndATreeIntoADirectory) {
  ASSERT_EQ(Sh("mkdir -p old/sub/deeper"), 0);
  Iconv("old/one.txt", "CP852");
  Iconv("old/sub/two.txt", "ISO-8859-2");
  Iconv("old/sub/deeper/three.txt", "CP1250");
  WriteAll(Path("old/sub/plain.txt"), "no letters\r\n");
  EXPECT_EQ(Sh("TEKSLAD --convert auto utf8 old/ -d new --line-ends lf"), 0) << err_;
  std::string lf = kProse;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
  EXPECT_EQ(File("new/old/one.txt"), lf);
  EXPECT_EQ(File("new/old/sub/two.txt"), lf);
  EXPECT_EQ(File("new/old/sub/deeper/three.txt"), lf);
  EXPECT_EQ(File("new/old/sub/plain.txt"), "no letters\n");
  // Files of several directories by their own names; a directory without -d is refused.
  EXPECT_EQ(Sh("TEKSLAD --convert auto maz old/one.txt old/sub/two.txt -d flat"), 0) << err_;
  EXPECT_EQ(Sh("TEKSLAD --convert maz utf8 flat/one.txt | cmp -s - new/old/one.txt"), 1);  // CR LF
  EXPECT_EQ(Sh("TEKSLAD --convert maz utf8 flat/two.txt --line-ends=lf | cmp - new/old/one.txt"), 0);
  EXPECT_EQ(Sh("TEKSLAD --convert auto utf8 old"), 1);
  EXPECT_NE(err_.find("old"), std::string::npos);
}

TEST_F(Cli, StandardInputAndOutputAndLineEnds) {
  WriteAll(Path("p.utf"), "jeden\r\ndwa\rtrzy\ncztery");
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 maz - -o - --line-ends crlf < p.utf > p.out"), 0);
  EXPECT_EQ(File("p.out"), "jeden\r\ndwa\r\ntrzy\r\ncztery");
  // auto on standard input: what detection read is converted too (a long input).
  std::string big;
  while (big.size() < 300000) big += kProse;
  WriteAll(Path("big.utf"), big);
  EXPECT_EQ(Sh("iconv -f UTF-8 -t CP852 big.utf | TEKSLAD --convert auto utf8 - | cmp - big.utf"), 0)
      << err_;
}

TEST_F(Cli, UnreadableSourceAmongReadableOnes) {
  WriteAll(Path("a.txt"), kProse);
  WriteAll(Path("c.txt"), kProse);
  WriteAll(Path("box.txt"), "\xC9\xCD\xBB \x86");  // Mazovia: a frame and ą
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 iso2 a.txt missing.txt c.txt -d out"), 1);
  EXPECT_EQ(err_, "TEKSLAD: Nie można odczytać pliku missing.txt: No such file or directory\n");
  EXPECT_EQ(Sh("cmp out/a.txt out/c.txt && test ! -e out/missing.txt"), 0);
  // An undetectable file under auto is named and skipped; unmapped characters counted.
  WriteAll(Path("bin.dat"), std::string("\x01\x00\xFF\xFE", 4));
  EXPECT_EQ(Sh("TEKSLAD --convert auto utf8 bin.dat a.txt -d out2"), 1);
  EXPECT_NE(err_.find("bin.dat: nie rozpoznano standardu"), std::string::npos) << err_;
  EXPECT_EQ(Sh("cmp out2/a.txt a.txt"), 0);
  EXPECT_EQ(Sh("TEKSLAD --convert maz cp1250 box.txt -o box.win"), 0);
  EXPECT_EQ(err_,
            "TEKSLAD: box.txt: 3 znaki bez odpowiednika w standardzie cp1250, pozostawione bez "
            "zmian\n");
  EXPECT_EQ(File("box.win"), "\xC9\xCD\xBB \xB9");
}

TEST_F(Cli, FullDiskKeepsThePartialTarget) {
  std::string big;
  while (big.size() < 200000) big += kProse;
  WriteAll(Path("big.utf"), big);
  WriteAll(Path("small.utf"), kProse);
  // A file size limit of 64 KiB (ulimit -f counts 512-byte blocks in sh).
  EXPECT_EQ(Sh("(ulimit -f 128; TEKSLAD --convert utf8 852 big.utf small.utf -d out)"), 1);
  EXPECT_EQ(err_,
            "TEKSLAD: Brak miejsca na dysku. (File too large)\n"
            "TEKSLAD: Plik wynikowy niekompletny!\n"
            "TEKSLAD: Plik po konwersji: out/big.utf (65536 B)\n");
  EXPECT_EQ(Sh("iconv -f UTF-8 -t CP852 big.utf | head -c 65536 | cmp - out/big.utf"), 0);
  EXPECT_EQ(Sh("iconv -f UTF-8 -t CP852 small.utf | cmp - out/small.utf"), 0);
  // Standard output on a full device.
  EXPECT_EQ(Sh("TEKSLAD --convert utf8 852 small.utf > /dev/full"), 1);
  EXPECT_EQ(err_,
            "TEKSLAD: Brak miejsca na dysku.\nTEKSLAD: Plik wynikowy niekompletny!\n"
            "TEKSLAD: Plik po konwersji: - (0 B)\n");
}

TEST_F(Cli, CommandLineErrorsAndTheListings) {
  struct Case {
    const char* args;
    int status;
  } cases[] = {
      {"--convert utf8", 2},           {"--convert xyz utf8 a", 2}, {"--convert utf8 ascii a", 2},
      {"--convert utf8 maz a -o x -d y", 2}, {"--convert utf8 maz a b -o x", 2},
      {"--convert utf8 maz a --line-ends cr", 2}, {"--convert utf8 maz a -q", 2},
      {"--detect", 2},                 {"--bogus", 2},
      {"--list", 0},                   {"--help", 0},               {"--version", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Sh(std::string("TEKSLAD ") + c.args + " > out.txt"), c.status);
    if (c.status == 2) {
      EXPECT_NE(err_.find("TEKSLAD --help"), std::string::npos) << err_;
    }
  }
  Sh("TEKSLAD --list > out.txt");
  std::string list = "\n" + File("out.txt");
  for (const char* name : {"maz", "csk", "cyfromat", "dhn", "852", "iea", "logic", "microvex",
                           "iso2", "utf8", "cp1250", "normalny", "ascii", "auto"})
    EXPECT_NE(list.find(std::string("\n") + name + " "), std::string::npos) << name;
  // The version is the package's (project() in CMakeLists.txt).
  Sh("TEKSLAD --version > out.txt");
  EXPECT_EQ(File("out.txt"), "TEKSLAD " TVT_VERSION "\n");
}

}  // namespace
}  // namespace tekslad::testing

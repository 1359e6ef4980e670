#include "textconv/convert.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace textconv {
namespace {

namespace fs = std::filesystem;

// "Zażółć gęślą jaźń" and a line end, in Mazovia; the same in Latin II.
const std::string kMazoviaText = "Za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4\r\n";
const std::string kLatin2Text = "Za\xBE\xA2\x88\x86 g\xA9\x98l\xA5 ja\xAB\xE4\r\n";

class ConvertTest : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/convert_test.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A viewer state with `name` loaded (as the conversion command sees it).
  TextState Loaded(const std::string& path, StandardCode from, StandardCode to) {
    TextState st;
    st.FileName = path;
    st.FileLoaded = true;
    st.FileStandard = from;
    st.ScreenStandard = to;
    return st;
  }
  std::string dir_;
};

TEST_F(ConvertTest, MazoviaToLatin2UnderTheLatExtension) {
  // Ctrl-Z, tabs and the bytes after them are converted like any others.
  std::string source = kMazoviaText + "\t\x88\x1A" + kMazoviaText;
  TextState st = Loaded(Write("TEKST.TXT", source), kMazovia, kLatin2);
  ConvertResult r = ConvertLoadedFile(st);
  ASSERT_EQ(r.status, ConvertStatus::Converted);
  EXPECT_EQ(r.outName, Path("TEKST.LAT"));
  EXPECT_EQ(Read(Path("TEKST.LAT")), kLatin2Text + "\t\x88\x1A" + kLatin2Text);
  EXPECT_EQ(Read(Path("TEKST.TXT")), source);
  EXPECT_EQ(r.bytesWritten, source.size());

  std::vector<Notice> n = ConvertNotices(r, st.FileName);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].kind, NoticeKind::Warning);
  EXPECT_FALSE(n[0].tone);
  EXPECT_EQ(n[0].text, "\x03" "Plik po konwersji: " + UpperAscii(dir_) + "/TEKST.LAT");
}

TEST_F(ConvertTest, NormalnyLeavesNoSourceLetters) {
  TextState st = Loaded(Write("a.txt", kMazoviaText), kMazovia, kNormalny);
  ASSERT_EQ(ConvertLoadedFile(st).status, ConvertStatus::Converted);
  EXPECT_EQ(Read(Path("a.ASC")), "Zazolc gesla jazn\r\n");
}

TEST(OutputName, DerivedFromTheLastComponent) {
  struct Case {
    std::string in, fileAfter, out;
  } cases[] = {
      {"LIST", "LIST.", "LIST.MAZ"},
      {"tekst.txt", "tekst.txt", "tekst.MAZ"},
      {"a.b.c", "a.b.c", "a.MAZ"},
      {"/home/u.v/doc/LIST", "/home/u.v/doc/LIST.", "/home/u.v/doc/LIST.MAZ"},
      {"../x/y.txt", "../x/y.txt", "../x/y.MAZ"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string name = c.in;
    EXPECT_EQ(OutputName(name, kMazovia), c.out);
    EXPECT_EQ(name, c.fileAfter);
  }
}

// The second conversion finds the target and writes nothing; so does a target that
// differs only in case. The 8-character name drops gap, name and extension.
TEST_F(ConvertTest, NeverOverwrites) {
  struct Case {
    std::string file, existing, message;
  } cases[] = {
      {"LIST", "", "Plik wynikowy LIST.MAZ istnieje.\r\nOperacja przerwana."},
      {"ABCDEFGH.TXT", "", "Plik wynikowy istnieje.\r\nOperacja przerwana."},
      {"other.txt", "OTHER.maz", "Plik wynikowy other.MAZ istnieje.\r\nOperacja przerwana."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TextState st = Loaded(Write(c.file, kMazoviaText), kLatin2, kMazovia);
    if (c.existing.empty()) {
      ASSERT_EQ(ConvertLoadedFile(st).status, ConvertStatus::Converted);
    } else {
      Write(c.existing, "keep");
    }
    ConvertResult again = ConvertLoadedFile(st);
    EXPECT_EQ(again.status, ConvertStatus::TargetExists);
    std::vector<Notice> n = ConvertNotices(again, st.FileName);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].kind, NoticeKind::Information);
    EXPECT_TRUE(n[0].tone);
    EXPECT_EQ(n[0].text, c.message);
    if (!c.existing.empty()) {
      EXPECT_EQ(Read(Path(c.existing)), "keep");
    }
  }
  EXPECT_EQ(Read(Path("LIST.MAZ")), ConvertText(kMazoviaText, kLatin2, kMazovia));
}

// Sizes around the block: exactly one block needs a second read that finds the end.
TEST_F(ConvertTest, BlockBoundaries) {
  for (size_t size : {size_t{0}, size_t{1}, kConvertBlock - 1, kConvertBlock,
                      kConvertBlock + 1, 3 * kConvertBlock + 7}) {
    SCOPED_TRACE(size);
    std::string src;
    for (size_t i = 0; i < size; ++i) src.push_back(static_cast<char>(i * 7 + i / 256));
    std::string name = "b" + std::to_string(size);
    ConvertResult r = ConvertFileTo(Write(name + ".txt", src), Path(name + ".ISO"), kMazovia,
                                    kIsoLatin2);
    ASSERT_EQ(r.status, ConvertStatus::Converted);
    EXPECT_EQ(Read(Path(name + ".ISO")), ConvertText(src, kMazovia, kIsoLatin2));
  }
}

TEST_F(ConvertTest, FailedOpensGiveErrorBoxes) {
  TextState none;
  std::vector<Notice> n = ConvertNotices(ConvertLoadedFile(none), "");
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].text, "\x03" "Brak pliku do konwersji.");

  // The loaded file was deleted meanwhile: no target is left behind.
  TextState gone = Loaded(Path("gone.txt"), kMazovia, kLatin2);
  ConvertResult r = ConvertLoadedFile(gone);
  EXPECT_EQ(r.status, ConvertStatus::SourceUnreadable);
  EXPECT_FALSE(fs::exists(Path("gone.LAT")));
  n = ConvertNotices(r, gone.FileName);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].kind, NoticeKind::Error);
  EXPECT_EQ(n[0].text, "\x03" + std::string(kMsgCannotRead) + UpperAscii(gone.FileName));

  // The target's directory does not accept it (here: it does not exist).
  r = ConvertFileTo(Write("s.txt", "x"), Path("none/s.LAT"), kMazovia, kLatin2);
  EXPECT_EQ(r.status, ConvertStatus::TargetNotCreated);
  n = ConvertNotices(r, "");
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].kind, NoticeKind::Error);
}

// ---- a device that fills up ------------------------------------------------------------

enum class FullDevice { Tmpfs, FileSizeLimit };

class DiskFull : public ConvertTest, public testing::WithParamInterface<FullDevice> {
 protected:
  void TearDown() override {
    if (mounted_) umount2(target_dir_.c_str(), MNT_DETACH);
    if (limited_) setrlimit(RLIMIT_FSIZE, &old_);
    ConvertTest::TearDown();
  }
  std::string target_dir_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit old_{};
};

TEST_P(DiskFull, ShortWriteKeepsThePartialTarget) {
  const size_t kRoom = 64 * 1024;
  std::string src;
  while (src.size() < 4 * kRoom) src += kMazoviaText;
  TextState st = Loaded(Write("BIG.TXT", src), kMazovia, kLatin2);
  target_dir_ = Path("dev");
  fs::create_directory(target_dir_);
  if (GetParam() == FullDevice::Tmpfs) {
    std::string opts = "size=" + std::to_string(kRoom);
    if (mount("tmpfs", target_dir_.c_str(), "tmpfs", 0, opts.c_str()) != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << strerror(errno);
    mounted_ = true;
  } else {
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    rlimit lim = old_;
    lim.rlim_cur = kRoom;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    limited_ = true;
  }

  std::string out = target_dir_ + "/BIG.LAT";
  ConvertResult r = ConvertFileTo(st.FileName, out, kMazovia, kLatin2);
  ASSERT_EQ(r.status, ConvertStatus::DiskFull);
  if (limited_) {
    setrlimit(RLIMIT_FSIZE, &old_);
    limited_ = false;
  }

  // What did get written stays, converted.
  std::string partial = Read(out);
  EXPECT_GT(partial.size(), 0u);
  EXPECT_LT(partial.size(), src.size());
  EXPECT_EQ(partial.size(), r.bytesWritten);
  EXPECT_EQ(partial, ConvertText(src.substr(0, partial.size()), kMazovia, kLatin2));
  EXPECT_EQ(Read(st.FileName), src);

  std::vector<Notice> n = ConvertNotices(r, st.FileName);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].kind, NoticeKind::Warning);
  EXPECT_TRUE(n[0].tone);
  EXPECT_EQ(n[0].text, "Brak miejsca na dysku.\r\nPlik wynikowy niekompletny!");
  EXPECT_EQ(n[1].text, "\x03" "Plik po konwersji: " + UpperAscii(out));
}

INSTANTIATE_TEST_SUITE_P(Devices, DiskFull,
                         testing::Values(FullDevice::Tmpfs, FullDevice::FileSizeLimit),
                         [](const auto& info) {
                           return info.param == FullDevice::Tmpfs ? "Tmpfs" : "FileSizeLimit";
                         });

// ---- statistics ------------------------------------------------------------------------

TEST_F(ConvertTest, Statistics) {
  struct Case {
    std::string bytes;
    uint64_t lines;
    int min, max;
  } cases[] = {
      {"", 0, 255, 0},
      {std::string(300, 'x') + "\r\nab\r\n", 2, 2, 255},
      {"abc\r\n\r\nde\x1A" "more text\r\n", 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    TextState st = Loaded(Write("s.txt", c.bytes), kMazovia, kMazovia);
    StatisticsResult r = ReadStatistics(st);
    ASSERT_EQ(r.status, StatisticsStatus::Done);
    EXPECT_EQ(r.stats.lines, c.lines);
    EXPECT_EQ(r.stats.minLength, c.min);
    EXPECT_EQ(r.stats.maxLength, c.max);
  }
}

TEST(StatisticsText, FourCentredLinesOfEqualLength) {
  LineStatistics s{70000, 0, 255};
  EXPECT_EQ(StatisticsText(s, 13000),
            "\r\x03" "Liczba linii w pliku    : 70000"
            "\r\x03" "Liczba linii wczytanych : 13000"
            "\r\x03" "Minimalny rozmiar lini  : 0    "
            "\r\x03" "Maksymalny rozmiar lini : 255  ");
  // Past five digits every line is padded to the widest number.
  LineStatistics big{1234567, 3, 255};
  EXPECT_EQ(StatisticsText(big, 13000),
            "\r\x03" "Liczba linii w pliku    : 1234567"
            "\r\x03" "Liczba linii wczytanych : 13000  "
            "\r\x03" "Minimalny rozmiar lini  : 3      "
            "\r\x03" "Maksymalny rozmiar lini : 255    ");
}

TEST_F(ConvertTest, StatisticsWithoutAFile) {
  TextState none;
  StatisticsResult r = ReadStatistics(none);
  EXPECT_EQ(r.status, StatisticsStatus::NotLoaded);
  EXPECT_EQ(StatisticsNotice(r, "").text, "\x03" "Plik nie wczytany.");

  TextState gone = Loaded(Path("gone.txt"), kMazovia, kMazovia);
  r = ReadStatistics(gone);
  EXPECT_EQ(r.status, StatisticsStatus::SourceUnreadable);
  EXPECT_EQ(StatisticsNotice(r, gone.FileName).kind, NoticeKind::Error);
}

}  // namespace
}  // namespace textconv

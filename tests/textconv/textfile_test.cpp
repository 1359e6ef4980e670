#include "textconv/textfile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace textconv {
namespace {

constexpr uint64_t kAmple = uint64_t{1} << 32;

std::span<const uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::vector<std::string> Lines(const TextState& st) {
  return std::vector<std::string>(st.LineStore.begin(), st.LineStore.begin() + st.LineCount);
}

struct LineCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

const std::string k300(300, 'x');
const std::string k255(255, 'x');

const LineCase kLineCases[] = {
    {"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
    {"LfOnlyIsOneLine", "one\ntwo\n", {"one\ntwo\n"}},
    {"LfOnlyCutAt255", std::string(200, 'a') + "\n" + std::string(200, 'b') + "\n",
     {std::string(200, 'a') + "\n" + std::string(54, 'b')}},
    {"CrOnly", "one\rtwo", {"one", "two"}},
    {"LfBeforeCrIsText", "\none\r", {"\none"}},
    {"CrCrGivesEmptyLine", "one\r\r\ntwo", {"one", "", "two"}},
    {"LastLineWithoutCr", "one\r\ntwo", {"one", "two"}},
    {"CtrlZEndsTheText", "one\r\ntw\x1Ao\r\nthree\r\n", {"one", "tw"}},
    {"CtrlZAfterCr", "one\r\x1A\ntwo", {"one"}},
    {"StartsWithCtrlZ", "\x1Aone\r\n", {}},
    {"Empty", "", {}},
    {"OnlyCrLf", "\r\n", {""}},
    {"Line300CutAt255", k300 + "\r\nnext\r\n", {k255, "next"}},
    {"TabsAndHighBytesKept", "a\tb\x86\xFF\r\n", {"a\tb\x86\xFF"}},
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineRules : public testing::TestWithParam<LineCase> {};

// The same lines whether the bytes come in one piece or one byte at a time (a CR LF or a
// long line split between two reads).
TEST_P(LineRules, WholeAndBytewise) {
  const LineCase& c = GetParam();
  TextState st;
  LoadLines(AsBytes(c.input), kAmple, st);
  EXPECT_EQ(Lines(st), c.lines);
  EXPECT_EQ(st.TruncationReason, kLoadedWhole);

  std::vector<std::string> got;
  LineScanner scan(
      [](void* ctx, std::string_view line) {
        static_cast<std::vector<std::string>*>(ctx)->emplace_back(line);
        return true;
      },
      &got);
  for (char ch : c.input) {
    uint8_t b = static_cast<uint8_t>(ch);
    if (!scan.Feed({&b, 1})) break;
  }
  scan.Finish();
  EXPECT_EQ(got, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Text, LineRules, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string NumberedLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

class TextFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/textfile_test.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

struct LimitCase {
  int lines;
  uint64_t memory;
  int loaded;
  uint8_t reason;
};

TEST_F(TextFileTest, LineAndMemoryLimits) {
  const std::string file13001 = Write("many.txt", NumberedLines(13001));
  const std::string file13000 = Write("enough.txt", NumberedLines(13000));
  // "line 0".."line 9" take 6 bytes each: after k lines, 6k bytes of the figure are used.
  const LimitCase cases[] = {
      {13000, kAmple, 13000, kLoadedWhole},
      {13001, kAmple, 13000, kTooManyLines},
      {13001, kMemoryReserve, 0, kMemoryShort},           // no room for the first line
      // Three lines leave 1 byte above the reserve: a fourth is stored, the fifth is not.
      {13001, kMemoryReserve + 1 + 6 * 3, 4, kMemoryShort},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, memory " << c.memory);
    TextState st;
    st.FileName = c.lines == 13000 ? file13000 : file13001;
    LoadTextFileWithMemory(st, c.memory);
    EXPECT_TRUE(st.FileLoaded);
    EXPECT_EQ(st.LineCount, c.loaded);
    EXPECT_EQ(st.TruncationReason, c.reason);
    if (c.loaded > 0) {
      EXPECT_EQ(st.LineStore[c.loaded - 1], "line " + std::to_string(c.loaded - 1));
    }
  }
}

TEST_F(TextFileTest, BothLimitsOnTheSameLineNameTheMemory) {
  // 13000 lines of one byte each, then a 13001st: memory runs out exactly there.
  std::string s;
  for (int i = 0; i < 13001; ++i) s += "x\r\n";
  TextState st;
  st.FileName = Write("x.txt", s);
  LoadTextFileWithMemory(st, kMemoryReserve + 13000);
  EXPECT_EQ(st.LineCount, 13000);
  EXPECT_EQ(st.TruncationReason, kMemoryShort);
}

TEST_F(TextFileTest, MissingFileDropsTheOldLines) {
  TextState st;
  st.FileName = Write("a.txt", "one\r\ntwo\r\n");
  LoadTextFile(st);
  ASSERT_TRUE(st.FileLoaded);
  ASSERT_EQ(st.LineCount, 2);

  st.FileName = dir_ + "/nothere.txt";
  LoadTextFile(st);
  EXPECT_FALSE(st.FileLoaded);
  EXPECT_EQ(st.LineCount, 0);
  EXPECT_EQ(RowText(st, 0, 0), "");

  st.FileName = dir_;  // a directory is not a text file
  LoadTextFile(st);
  EXPECT_FALSE(st.FileLoaded);

  st.FileName = Write("empty.txt", "");
  LoadTextFile(st);
  EXPECT_TRUE(st.FileLoaded);
  EXPECT_EQ(st.LineCount, 0);
}

TEST(RowText, TabsConversionAndTheViewColumns) {
  TextState st;
  LoadLines(AsBytes("a\tb\r\n\r\n" + std::string(300, 'x') + "\r\n\x86\tz\r\n"), kAmple, st);
  ASSERT_EQ(st.LineCount, 4);

  st.TabWidth = 4;
  EXPECT_EQ(RowText(st, 0, 0), "a    b");
  st.TabExpansion = false;
  EXPECT_EQ(RowText(st, 0, 0), "a\tb");
  EXPECT_EQ(RowText(st, 1, 0), "");   // an empty line
  EXPECT_EQ(RowText(st, 4, 0), "");   // beyond the loaded lines
  EXPECT_EQ(RowText(st, -1, 0), "");

  // The 255 bytes kept of a 300-byte line, seen through the 128 columns.
  EXPECT_EQ(RowText(st, 2, 0), std::string(78, 'x'));
  EXPECT_EQ(RowText(st, 2, 50), std::string(78, 'x'));
  EXPECT_EQ(RowText(st, 2, 100), std::string(28, 'x'));
  EXPECT_EQ(RowText(st, 2, 128), "");

  // Drawn in the screen standard; the stored line stays as read.
  st.TabExpansion = true;
  st.TabWidth = 2;
  st.ScreenStandard = kLatin2;
  EXPECT_EQ(RowText(st, 3, 0), "\xA5  z");
  EXPECT_EQ(st.LineStore[3], "\x86\tz");
}

TEST(ExpandTabs, CutAt255) {
  EXPECT_EQ(ExpandTabs(std::string(100, '\t'), 8), std::string(255, ' '));
  EXPECT_EQ(ExpandTabs("\t\t", 3), "      ");
}

TEST(TabChoice, MapsToTheSettings) {
  TextState st;
  EXPECT_EQ(TabChoiceOf(st), 7);  // expansion on, 8 blanks
  ApplyTabChoice(st, 1);
  EXPECT_TRUE(st.TabExpansion);
  EXPECT_EQ(st.TabWidth, 2);
  ApplyTabChoice(st, 0);
  EXPECT_FALSE(st.TabExpansion);
  EXPECT_EQ(TabChoiceOf(st), 0);
  ApplyTabChoice(st, 8);  // out of range: unchanged
  EXPECT_FALSE(st.TabExpansion);
}

TEST(LoadMessages, Texts) {
  EXPECT_EQ(MissingFileMessage("/home/ab\x86/list.txt"), "\x03" "Brak pliku /HOME/AB\x86/LIST.TXT");
  EXPECT_EQ(TruncationMessage(kMemoryShort), kMsgFileTooBig);
  EXPECT_EQ(TruncationMessage(kTooManyLines),
            "Zbyt wiele linii w pliku.  Prezentacja pliku niekompletnego.");
  EXPECT_EQ(TruncationMessage(kLoadedWhole), "");
}

TEST_F(TextFileTest, FindNameNoCase) {
  Write("Rastrow.Dcf", "x");
  EXPECT_EQ(FindNameNoCase(dir_, "RASTROW.DCF"), dir_ + "/Rastrow.Dcf");
  EXPECT_EQ(FindNameNoCase(dir_, "RASTROW.DC"), std::nullopt);
  EXPECT_EQ(FindNameNoCase(dir_ + "/none", "RASTROW.DCF"), std::nullopt);
}

// A typed name opens a file of any case; a name that matches nothing still fails with
// ENOENT (the "Brak pliku" message).
TEST_F(TextFileTest, OpenDosPathIgnoresCase) {
  Write("MAZ.TXT", "abc");
  Write("LISTA", "abc");
  for (const char* name : {"MAZ.TXT", "maz.txt", "Maz.Txt", "LISTA.", "lista."}) {
    SCOPED_TRACE(name);
    const int fd = OpenDosPath(dir_ + "/" + name);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
  }
  errno = 0;
  EXPECT_LT(OpenDosPath(dir_ + "/maz.tx"), 0);
  EXPECT_EQ(errno, ENOENT);
}

// What is not a regular file opens like a missing one and never blocks or reads for
// ever: a FIFO nobody writes to, /dev/zero.
TEST_F(TextFileTest, OnlyRegularFilesOpen) {
  const std::string fifo = dir_ + "/KOLEJKA.TXT";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    errno = 0;
    EXPECT_LT(OpenDosPath(path), 0);
    EXPECT_EQ(errno, ENOENT);
  }
  errno = 0;
  EXPECT_LT(OpenDosPath(dir_), 0);
  EXPECT_EQ(errno, EISDIR);
}

}  // namespace
}  // namespace textconv

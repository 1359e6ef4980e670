// The course-style rules of the linter: for each rule a source that breaks it and one that
// keeps it, in a small content folder of their own (glossary, word list, help, pictures).
#include "tools/tvtool/style.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tools/tvtool/diag.h"

namespace {

namespace fs = std::filesystem;
using tvtool::StyleFinding;

// A question page with n answers, the right one c, and a picture when asked.
std::string Question(int page, int n, int c, bool picture = false) {
  std::string q = "page " + std::to_string(page) + "\nCLEAR_QUESTION\nTEXT Które?\n";
  if (picture) q += "PICTURE A.CGV\n";
  for (int a = 1; a <= n; ++a) q += "ANSWER " + std::to_string(a) + "\nTEXT tor\n";
  return q + "CORRECT_ANSWER " + std::to_string(c) + "\nANSWER_BUTTONS\nEND_OF_PAGE\n";
}

std::string TestSource(std::initializer_list<int> right, int answers = 3, int pictures = 0) {
  std::string t;
  int page = 0;
  for (int c : right) {
    ++page;
    t += Question(page, answers, c, page <= pictures);
  }
  return t;
}

std::string Lesson(const std::string& lines) { return "page 1\n" + lines + "END_OF_PAGE\n"; }

class Style : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tvt_style_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "words");
    fs::create_directories(dir_ / "help");
    fs::create_directories(dir_ / "pictures");
    Write("TERMS.md",
          "| term | what it is | not used |\n|---|---|---|\n"
          "| wyrzutnia | | działo, działo elektronowe |\n| układ scalony | | scalak* |\n");
    Write("words/list.txt", "# a comment\nYagi\npółobraz like obraz\n");
    Write("help/TV.hyps", "=== 5 MHZ\nx\ny\nz\n=== KINESKOP\nlampa obrazowa\n");
    Write("pictures/A.cgvs",
          "rect 0 0 100 50\nhotarea 0 0 40 50 \"Pułapka\" \"tłumi 4,43 MHz\"\n"
          "hotarea 50 0 100 50 \"Impulsy linii\"\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(tvtool::WriteTextFile((dir_ / name).string(), text));
  }

  // The findings of one rule, as "FILE:LINE E|W" with the file's name only.
  std::vector<std::string> Findings(const std::string& rule) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const StyleFinding& f : tvtool::CheckCourseStyle(files, dir_))
      if (f.rule == rule)
        out.push_back(fs::path(f.file).filename().string() + ":" + std::to_string(f.line) +
                      (f.error ? " E" : " W"));
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

using Expect = std::vector<std::string>;

TEST_F(Style, RightAnswersSpreadOverThePositions) {
  struct Case { std::string test; Expect findings; };
  const Case cases[] = {
      {TestSource({1, 1, 1, 2, 3, 1}), {"BLOKPCZ.tsts:0 W"}},          // 4 of 6 at position 1
      {TestSource({1, 2, 1, 2, 1, 2}), {"BLOKPCZ.tsts:0 W"}},          // position 3 never used
      {TestSource({1, 2, 3, 3, 2, 1, 1}), {}},                          // at most 3 of 7 a position
      {"# style: strict\n" + TestSource({1, 1, 1, 2, 3, 1}), {"BLOKPCZ.tsts:0 E"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    Write("BLOKPCZ.tsts", c.test);
    EXPECT_EQ(Findings("answers"), c.findings);
  }
}

// Two-answer questions and small tests stay warnings even in a strict file.
TEST_F(Style, ChoicesAndSizeAreWarnings) {
  Write("BLOKPCZ.tsts", "# style: strict\n" + TestSource({1, 2, 1}, 2));
  EXPECT_EQ(Findings("choices"), (Expect{"BLOKPCZ.tsts:12 W", "BLOKPCZ.tsts:2 W", "BLOKPCZ.tsts:22 W"}));
  EXPECT_EQ(Findings("size"), Expect{"BLOKPCZ.tsts:0 W"});
  std::initializer_list<int> twenty = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2};
  Write("BLOKPCZ.tsts", TestSource(twenty, 3, 4));
  EXPECT_EQ(Findings("size"), Expect{"BLOKPCZ.tsts:0 W"});  // four pictures
  Write("BLOKPCZ.tsts", TestSource(twenty, 3, 5));
  EXPECT_EQ(Findings("choices"), Expect{});
  EXPECT_EQ(Findings("size"), Expect{});
}

TEST_F(Style, SymbolStandInsAndRejectedTerms) {
  struct Case { std::string text; const char* rule; size_t findings; };
  const Case cases[] = {
      {"Impuls trwa 4,7 us.", "symbols", 1},     {"Impuls trwa 4,7 µs.", "symbols", 0},
      {"Prąd 20 uA, 5 mA.", "symbols", 1},       {"Dewiacja +-50 kHz.", "symbols", 1},
      {"Satelita na 19,2 st. E.", "symbols", 1}, {"Ulica st. Warszawa.", "symbols", 0},
      {"f = 1/(2 pi pierw(LC))", "symbols", 2}, {"SQRT(U*U+V*V)", "symbols", 1},
      {"Opór 75 ohm.", "symbols", 1},            {"uszkodzenie, pierwiastek, pion", "symbols", 0},
      {"Działo elektronowe świeci.", "terms", 1}, {"Obwód działa dobrze.", "terms", 0},
      {"To scalaki i scalak.", "terms", 1},      {"układ scalony", "terms", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("BLOKPCZ.dats", Lesson("TEXT " + c.text + "\n"));
    EXPECT_EQ(Findings(c.rule).size(), c.findings);
  }
}

TEST_F(Style, SpellingWithTheWordList) {
  Write("BLOKPCZ.dats", Lesson("TEXT Antena Yagi i półobrazu ślad.\n"));
  if (!Findings("spelling").empty() && Findings("spelling")[0].find(":0 ") != std::string::npos)
    GTEST_SKIP() << "Debian's Polish dictionary is not installed";
  EXPECT_EQ(Findings("spelling"), Expect{});
  // A replace of "us" by "µs" hit "uszkodzeń"; the balloon of a picture a strict lesson
  // draws is strict too.
  Write("BLOKPCZ.dats", "# style: strict\n" + Lesson("TEXT Brak µszkodzeń.\nPICTURE A.CGV\n"));
  Write("pictures/A.cgvs", "hotarea 0 0 40 50 \"Pułapkka\"\n");
  EXPECT_EQ(Findings("spelling"), (Expect{"A.cgvs:1 E", "BLOKPCZ.dats:3 E"}));
}

TEST_F(Style, HelpLinksOnFragmentsOfNumbers) {
  struct Case { std::string text; size_t findings; };
  const Case cases[] = {
      {"Nośna fonii 6,5 MHz.", 1},
      {"Fonia 31.5 MHz.", 1},
      {"Pasmo 5 MHz.", 0},
      {"Kineskop,5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("BLOKPCZ.dats", Lesson("TEXT " + c.text + "\n"));
    EXPECT_EQ(Findings("fragment").size(), c.findings);
  }
  // A help page a strict lesson links to is strict.
  Write("help/TV.hyps", "=== KINESKOP\n~Kineskop~ - lampa obrazowa, us.\n");
  Write("BLOKPCZ.dats", "# style: strict\n" + Lesson("TEXT Kineskop.\n"));
  EXPECT_EQ(Findings("symbols"), Expect{"TV.hyps:2 E"});
}

TEST_F(Style, LeftPressesThatLeadNowhere) {
  const std::string text =
      "PICTURE A.CGV\nTEXT Prawy przycisk - opis; lewy na pułapce lub impulsach - przejście.\n";
  struct Case { std::string jumps; Expect findings; };
  const Case cases[] = {
      {"SET_VARIABLE 1=1\n", {"BLOKPCZ.dats:3 W"}},   // impulsy: area 2 has no page
      {"", {"BLOKPCZ.dats:3 W", "BLOKPCZ.dats:3 W", "BLOKPCZ.dats:3 W"}},
      {"SET_VARIABLE 1=1\nSET_VARIABLE 2=1\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumps);
    Write("BLOKPCZ.dats", Lesson(text + c.jumps));
    EXPECT_EQ(Findings("jump"), c.findings);
  }
  // "lewa połowa ekranu" asks for no press.
  Write("BLOKPCZ.dats", Lesson("PICTURE A.CGV\nTEXT Impulsy rysują lewą i lewa połowa ekranu.\n"));
  EXPECT_EQ(Findings("jump"), Expect{});
}

// The index holds at most 500 keywords: those no lesson line links to are listed.
TEST_F(Style, KeywordsNoLessonLinksTo) {
  Write("BLOKPCZ.dats", Lesson("TEXT Kineskop.\n"));
  EXPECT_EQ(Findings("keywords"), Expect{"TV.hyps:1 W"});  // 5 MHZ; KINESKOP is linked
}

TEST(StyleSwitch, StrictLine) {
  EXPECT_TRUE(tvtool::IsStrictSource("# BLOK\n  #  style: strict  \npage 1\n"));
  EXPECT_FALSE(tvtool::IsStrictSource("# style: strict please\npage 1\n"));
  EXPECT_FALSE(tvtool::IsStrictSource("TEXT style: strict\n"));
}

}  // namespace

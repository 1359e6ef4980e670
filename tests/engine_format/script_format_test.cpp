// The script decoder against files assembled byte by byte here, with the scrambling
// written out independently of the decoder.
#include "tvtutor/engine/script_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tvtutor/engine/topics.h"

namespace {

using engine::ScriptStatus;
using engine::ScriptStore;

// One line of the stream: its plain bytes and whether a terminator follows.
struct Plain {
  std::string bytes;
  bool terminated = true;
};

std::vector<uint8_t> File(const std::vector<Plain>& lines, std::vector<uint16_t> sections = {},
                          std::string signature = std::string(engine::ScriptSignature)) {
  std::vector<uint8_t> f(signature.begin(), signature.end());
  f.push_back(uint8_t(sections.size()));
  f.push_back(uint8_t(sections.size() >> 8));
  for (uint16_t s : sections) {
    f.push_back(uint8_t(s));
    f.push_back(uint8_t(s >> 8));
  }
  for (const Plain& l : lines) {
    std::string b = l.bytes;
    if (l.terminated) b += '\xFF';
    for (size_t i = 0; i < b.size(); ++i) {
      const unsigned p = (i + 1) & 0xFF;  // position in the line, 8 bits
      f.push_back(uint8_t(((uint8_t(b[i]) ^ engine::ScrambleMask) + p % engine::ScrambleModulus) & 0xFF));
    }
  }
  return f;
}

const std::string kText = std::string(1, '\0') + "Ala";  // TEXT Ala
const std::string kEnd = "\xFA";                         // END_OF_PAGE

TEST(ScriptDecoder, PagesLinesAndSections) {
  ScriptStore s;
  ASSERT_EQ(engine::DecodeScript(File({{"[1"}, {kText}, {kEnd}, {"[ 7 !"}, {kEnd}}, {1, 7}), s),
            ScriptStatus::Ok);
  EXPECT_EQ(s.ScriptLineCount, 3);
  EXPECT_EQ(s.LabelCount, 2);
  EXPECT_EQ(s.PageTable[1], 1);
  EXPECT_EQ(s.PageTable[7], 3);
  EXPECT_EQ(s.PageTable[2], 0);
  EXPECT_EQ(s.Line(1), kText);
  EXPECT_EQ(s.Line(3), kEnd);
  EXPECT_EQ(s.Line(4), "");
  EXPECT_EQ(s.SectionCount, 2);
  EXPECT_EQ(s.SectionTable, (std::vector<uint16_t>{1, 7}));
}

TEST(ScriptDecoder, LabelFormsAndRepeats) {
  struct Case {
    const char* label;
    unsigned page;
  };
  const Case cases[] = {{"[7!", 7}, {"[ 7", 7}, {"[1000", 1000}, {"[\t12 !", 12}, {"[0", 0},
                        {"[1001", 0}, {"[", 0}, {"[7a", 0}, {"[7!!", 0}, {"[99999999999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(engine::LabelPage(c.label), c.page);
  }
  // The second label of a page wins.
  ScriptStore s;
  ASSERT_EQ(engine::DecodeScript(File({{"[3"}, {kEnd}, {"[3"}, {kText}, {kEnd}}), s),
            ScriptStatus::Ok);
  EXPECT_EQ(s.PageTable[3], 2);
  EXPECT_EQ(s.LabelCount, 2);
}

TEST(ScriptDecoder, LongLinesAndTheEightBitPosition) {
  // 300 plain bytes: the first 255 are kept; positions 256..300 wrap to 0..44 and the
  // next line starts again at 1.
  std::string big;
  for (int i = 0; i < 300; ++i) big += char(1 + i % 200);
  ScriptStore s;
  ASSERT_EQ(engine::DecodeScript(File({{big}, {kText}, {"", true}, {"xyz", false}}), s),
            ScriptStatus::Ok);
  ASSERT_EQ(s.ScriptLineCount, 4);
  EXPECT_EQ(s.Line(1), big.substr(0, 255));
  EXPECT_EQ(s.Line(2), kText);
  EXPECT_EQ(s.Line(3), "");     // an empty line is a line
  EXPECT_EQ(s.Line(4), "xyz");  // the last line needs no terminator
}

TEST(ScriptDecoder, RejectedFiles) {
  std::string oneBlankFewer(engine::ScriptSignature);
  oneBlankFewer.erase(oneBlankFewer.find("FILE") + 4, 1);
  std::vector<uint8_t> cutTable = File({}, {1, 2});
  cutTable.pop_back();
  std::vector<Plain> tooMany(10001, Plain{kEnd});
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    ScriptStatus status;
  };
  const Case cases[] = {
      {"one blank fewer after FILE", File({{kEnd}}, {}, oneBlankFewer + " "), ScriptStatus::BadSignature},
      {"shorter than the signature", {'E', 'D'}, ScriptStatus::BadSignature},
      {"ends after the section table", File({}, {1}), ScriptStatus::Damaged},
      {"ends inside the section table", cutTable, ScriptStatus::Damaged},
      {"labels only", File({{"[1"}, {"[2"}}), ScriptStatus::Damaged},
      {"label 1001", File({{"[1001"}, {kEnd}}), ScriptStatus::Damaged},
      {"label not a number", File({{"[x"}, {kEnd}}), ScriptStatus::Damaged},
      {"1001 sections", File({{kEnd}}, std::vector<uint16_t>(1001, 1)), ScriptStatus::Damaged},
      {"10001 lines", File(tooMany), ScriptStatus::Damaged},
      {"10000 lines", File(std::vector<Plain>(10000, Plain{kEnd})), ScriptStatus::Ok},
  };
  EXPECT_EQ(engine::ScriptStatusMessage(ScriptStatus::BadSignature), MZ("Wadliwa składnia pliku."));
  EXPECT_EQ(engine::ScriptStatusMessage(ScriptStatus::Damaged), MZ("Plik jest uszkodzony."));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptStore s;
    EXPECT_EQ(engine::DecodeScript(c.file, s), c.status);
    if (c.status != ScriptStatus::Ok) {
      EXPECT_EQ(s.ScriptLineCount, 0);
      EXPECT_TRUE(s.ScriptLines.empty());
      EXPECT_EQ(s.PageTable[1], 0);
    }
  }
}

TEST(ScriptLine, AccessorsAndArguments) {
  // Codes 9 and 32 are a tab and a blank: the code is taken off before blanks are.
  EXPECT_EQ(engine::CompactArgument("\t 3 "), "3");
  EXPECT_EQ(engine::CompactArgument(" 1, 2\t"), "1,2");
  EXPECT_EQ(engine::CommandCode(" 1"), 32);
  EXPECT_EQ(engine::ArgumentText(std::string(1, '\0') + "  a b"), "  a b");

  std::string_view v[4];
  EXPECT_EQ(engine::SplitArgument("10,20,%C+5,400", ',', v), 4u);
  EXPECT_EQ(v[0], "10");
  EXPECT_EQ(v[2], "%C+5");
  EXPECT_EQ(v[3], "400");
  EXPECT_EQ(engine::SplitArgument("1,2,3,4,5", ',', v), 4u);
  EXPECT_EQ(v[3], "4,5");  // the last value is the whole remainder
  EXPECT_EQ(engine::SplitArgument("7", ',', v), 1u);
  EXPECT_EQ(v[0], "7");
  EXPECT_EQ(v[1], "");  // missing values are empty
  std::string_view a[2];
  EXPECT_EQ(engine::SplitArgument("3=%A=2", '=', a), 2u);
  EXPECT_EQ(a[0], "3");
  EXPECT_EQ(a[1], "%A=2");
}

TEST(Topics, NamesAndFileKeys) {
  using engine::ScriptKind;
  EXPECT_EQ(engine::FindTopic(MZ("WSTĘP"), ScriptKind::Lesson), 1u);
  EXPECT_EQ(engine::ScriptFileName(1, ScriptKind::Lesson), "WSTEP.DAT");
  EXPECT_EQ(engine::FindTopic(MZ("WSTĘP"), ScriptKind::Test), 0u);  // no WSTEP.TST
  const size_t chromin = engine::FindTopic(MZ("CHROMINANCJA"), ScriptKind::Test);
  EXPECT_EQ(engine::ScriptFileName(chromin, ScriptKind::Lesson), "CHROMIN.DAT");
  EXPECT_EQ(engine::ScriptFileName(chromin, ScriptKind::Test), "CHROMIN.TST");
  EXPECT_EQ(engine::FindTopic(MZ("SCHEMAT BLOKOWY MONO"), ScriptKind::Test), 2u);
  EXPECT_EQ(engine::FindTopic("SCHEMAT BLOKOWY", ScriptKind::Lesson), 0u);  // exact match only
}

}  // namespace

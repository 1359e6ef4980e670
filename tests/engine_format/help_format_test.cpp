#include "tvtutor/help/help_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using help::HelpIndex;
using help::HelpPage;
using help::HelpStatus;
using help::PageStatus;

struct Bytes {
  std::vector<uint8_t> b;
  Bytes& Text(std::string_view s) {
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& U8(unsigned v) {
    b.push_back(uint8_t(v));
    return *this;
  }
  Bytes& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8); }
  Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  Bytes& Entry(std::string_view k, uint32_t offset) { return U8(unsigned(k.size())).Text(k).U32(offset); }
  Bytes& Line(std::string_view s) {
    U8(unsigned(s.size()));
    for (char c : s) U8(uint8_t(c) ^ help::HelpTextMask);
    return *this;
  }
};

TEST(HelpReader, IndexInFileOrder) {
  Bytes f;
  f.Text(help::HelpSignature).U32(1000).U16(3).Entry("KINESKOP", 0).Entry("KINESKOP DELTA", 0).Entry("X", 40);
  HelpIndex index;
  ASSERT_EQ(help::DecodeHelpIndex(f.b, index), HelpStatus::Ok);
  ASSERT_EQ(index.count, 3);
  EXPECT_EQ(index.HelpPageBase, 1000);
  EXPECT_EQ(index.entries[1].keyword, "KINESKOP DELTA");
  EXPECT_EQ(index.entries[2].pageOffset, 40);
}

TEST(HelpReader, IndexLimits) {
  Bytes many;
  many.Text(help::HelpSignature).U32(0).U16(501);
  for (int i = 0; i < 501; ++i) many.Entry("K" + std::to_string(i), uint32_t(i));
  Bytes cut;
  cut.Text(help::HelpSignature).U32(0).U16(2).Entry("A", 0).U8(5).Text("AB");
  Bytes negative;
  negative.Text(help::HelpSignature).U32(0).U16(0xFFFF);
  std::string wrong(help::HelpSignature);
  wrong[0] = 'h';
  Bytes other;
  other.Text(wrong).U32(0).U16(0);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    HelpStatus status;
    uint16_t count;
  };
  const Case cases[] = {
      {"501 entries keep 500", many.b, HelpStatus::Truncated, 500},
      {"an entry cut short", cut.b, HelpStatus::Damaged, 0},
      {"a negative count", negative.b, HelpStatus::Ok, 0},
      {"another signature", other.b, HelpStatus::BadSignature, 0},
      {"the head alone", Bytes().Text(help::HelpSignature).U16(0).b, HelpStatus::Damaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelpIndex index;
    EXPECT_EQ(help::DecodeHelpIndex(c.file, index), c.status);
    EXPECT_EQ(index.count, c.count);
    EXPECT_EQ(index.entries.size(), c.count);
  }
}

TEST(HelpReader, Pages) {
  // Pages at offsets 0 (two lines), 20 (empty) and then one that runs to the end of the
  // file without its terminator.
  Bytes f;
  f.Text("0123456789");  // bytes before the page area: HelpPageBase is 10
  f.Line("~Kineskop~ to lampa").Line("obrazowa.").U8(0);
  const uint32_t empty = uint32_t(f.b.size() - 10);
  f.U8(0);
  const uint32_t open = uint32_t(f.b.size() - 10);
  f.Line("pierwszy").Line("ostatni");
  HelpPage page;
  EXPECT_EQ(help::DecodeHelpPage(f.b, 10, 0, page), PageStatus::Ok);
  EXPECT_EQ(page.lines, (std::vector<std::string>{"~Kineskop~ to lampa", "obrazowa."}));
  EXPECT_EQ(help::DecodeHelpPage(f.b, 10, int32_t(empty), page), PageStatus::Ok);
  EXPECT_TRUE(page.lines.empty());
  EXPECT_EQ(help::DecodeHelpPage(f.b, 10, int32_t(open), page), PageStatus::Ok);
  EXPECT_EQ(page.lines, std::vector<std::string>{"pierwszy"});  // the last line read is lost
  EXPECT_EQ(help::DecodeHelpPage(f.b, 10, int32_t(f.b.size()), page), PageStatus::OutsideFile);
  EXPECT_EQ(help::DecodeHelpPage(f.b, 10, -11, page), PageStatus::OutsideFile);
  EXPECT_EQ(help::DecodeHelpPage(f.b, 0x7FFFFFFF, 0x7FFFFFFF, page), PageStatus::OutsideFile);
  EXPECT_TRUE(page.lines.empty());
}

TEST(HelpReader, LongPagesAreCut) {
  Bytes f;
  for (int i = 0; i < 25; ++i) f.Line(std::string(i == 3 ? 120 : 10, char('a' + i)));
  f.U8(0);
  HelpPage page;
  EXPECT_EQ(help::DecodeHelpPage(f.b, 0, 0, page), PageStatus::Truncated);
  ASSERT_EQ(page.lines.size(), 20u);
  EXPECT_EQ(page.lines[3], std::string(80, 'd'));
  EXPECT_EQ(page.lines[19], std::string(10, 't'));
}

}  // namespace

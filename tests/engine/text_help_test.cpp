// Text lines (colour marks, blank runs, speeds, links) and the context help: keyword
// search, link marking and the help window.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/platform.h"
#include "tvtutor/engine/script_text.h"

using namespace enginetest;
using tvt::Engine;
using tvt::Help;

namespace {

class TextTest : public EngineTest {
 protected:
  void Prepare(uint8_t speed) {
    Fill(0, 0, 639, 479, 7);
    Engine().InkColour = 0;
    Engine().EmphasisColour = 15;
    tvt::Shell().Settings.TextSpeed = speed;
  }
  // Colours present in the 8-pixel columns of characters first..last (0-based) of the row.
  static bool Has(int first, int last, int colour, int y = 20) {
    for (int x = 8 * first; x < 8 * (last + 1); ++x)
      for (int r = y; r < y + 8; ++r)
        if (Px(x, r) == colour) return true;
    return false;
  }
};

TEST_F(TextTest, EmphasisMarksInBothSpeeds) {
  Begin();
  std::vector<uint8_t> shown[2];
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    Prepare(k == 0 ? 13 : 12);
    tvt::WriteScriptText(0, 20, "one ~two~ six");
    EXPECT_TRUE(Has(0, 2, 0));
    EXPECT_FALSE(Has(0, 2, 15));
    EXPECT_TRUE(Has(4, 6, 15));
    EXPECT_FALSE(Has(4, 6, 0));
    EXPECT_TRUE(Has(8, 10, 0));  // no gap where the marks were
    EXPECT_FALSE(Has(11, 13, 0));
    shown[k] = Screen();
  }
  EXPECT_EQ(shown[0], shown[1]);
}

TEST_F(TextTest, BlankRunsAndTheLetterPause) {
  Begin();
  Prepare(13);
  tvt::WriteScriptText(0, 20, "a     b");
  const auto expected = Screen();
  Prepare(4);
  const uint64_t t0 = platform::NowMs();
  tvt::WriteScriptText(0, 20, std::string("a\0\x05" "b", 4));
  EXPECT_EQ(platform::NowMs() - t0, 2u * 40);  // only the two letters pause
  EXPECT_EQ(Screen(), expected);
}

TEST_F(TextTest, AtOnceShowsTheFirstHundredCharacters) {
  Begin();
  const std::string line(120, 'X');
  Prepare(13);
  tvt::WriteScriptText(-400, 20, line);  // characters 100..119 would stand at 400..559
  EXPECT_TRUE(Has(40, 49, 0));
  EXPECT_FALSE(Has(50, 69, 0));
  Prepare(12);
  tvt::WriteScriptText(-400, 20, line);
  EXPECT_TRUE(Has(50, 69, 0));
}

TEST_F(TextTest, LinksGetRectanglesAndTheLinkColour) {
  Begin();
  WriteFile("TV.HYP", HelpFile({{"KINESKOP", {"x"}}}));
  tvt::LoadHelpIndex();
  Prepare(13);
  Engine().HelpLinksActive = true;
  tvt::WriteScriptText(16, 20, "to kineskop.");
  const tvt::HelpLinkTable& t = Help().Links;
  ASSERT_EQ(t.offsetCount, 1);
  ASSERT_EQ(t.rectCount, 1);
  const tvt::HelpLink& l = t.links[1];
  const int x0 = 16 + 3 * 8;
  EXPECT_EQ(std::tie(l.x1, l.y1, l.x2, l.y2),
            std::make_tuple(x0 - 3, 20, x0 + 8 * 8 - 1, 34));
  EXPECT_TRUE(Has(5, 12, tvt::kLinkColour));
  EXPECT_EQ(t.HitTest(static_cast<int16_t>(x0), 25), 1);
  EXPECT_EQ(t.HitTest(static_cast<int16_t>(x0 - 3), 25), 0);  // edges are outside

  // The test block: no links, but a backquote still opens a rectangle.
  Help().Links.Clear();
  Engine().HelpLinksActive = false;
  tvt::WriteScriptText(16, 60, "to kineskop `x`");
  EXPECT_EQ(t.offsetCount, 0);
  EXPECT_EQ(t.rectCount, 1);
}

TEST_F(TextTest, StrokedFontWinsOverTheLargeFont) {
  Begin();
  Prepare(13);
  tvt::Shell().Settings.LargeFont = true;
  gfx::SetTextStyle(gfx::TriplexFont, gfx::HorizDir, 1);
  Engine().HelpLinksActive = false;
  tvt::WriteScriptText(0, 20, "ab `cd`");
  EXPECT_TRUE(tvt::Shell().Settings.LargeFont);
  // The bitmap font is not loaded here: whatever is drawn is the stroked font's.
  bool drawn = false;
  for (int y = 0; y < 60; ++y) drawn = drawn || Has(0, 1, 0, y);
  EXPECT_TRUE(drawn);
  const tvt::HelpLink& l = Help().Links.links[1];
  EXPECT_EQ(l.x1, 3 * 8 - 3);
  EXPECT_EQ(l.x2, 5 * 8 - 1);
}

TEST(FindKeyword, WholeWordsOnly) {
  struct Case { const char* keyword; const char* text; size_t expected; };
  const Case cases[] = {
      {"KINESKOP", "KINESKOP", 1},
      {"KINESKOP", "TEN KINESKOP.", 5},
      {"KINESKOP", "KINESKOPY", 0},
      {"KINESKOP", "(KINESKOP)", 2},
      {"KINESKOP", "~KINESKOP~ X", 2},
      {"KINESKOP", "KINESKOPY I KINESKOP", 0},  // only the first occurrence counts
      {"KINESKOP", " KINESKOP", 2},
      {"KINESKOP DELTA", "A KINESKOP DELTA", 3},
      {"", "A", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " in " + c.text);
    EXPECT_EQ(tvt::FindKeyword(c.keyword, c.text), c.expected);
  }
}

class MarkTest : public EngineTest {
 protected:
  void Index(std::vector<std::string> keywords) {
    Begin();
    std::vector<HelpSource> s;
    for (auto& k : keywords) s.push_back({k, {k}});
    WriteFile("TV.HYP", HelpFile(s));
    tvt::LoadHelpIndex();
    ASSERT_EQ(Help().Index.count, keywords.size());
  }
  std::string Mark(std::string line) {
    Help().Links.Clear();
    tvt::MarkHelpLinks(line);
    return line;
  }
};

TEST_F(MarkTest, KineskopCases) {
  Index({"KINESKOP", "KINESKOP DELTA"});
  struct Case { std::string line, marked; int links; };
  const std::string far(95, 'x');
  const Case cases[] = {
      {"ten ~kineskop~ tu", "ten `kineskop` tu", 1},
      {"~ten kineskop~ tu", "~ten kineskop~ tu", 0},
      {"kineskop delta", "`kineskop` delta", 1},
      {"kineskopy", "kineskopy", 0},
      {"(kineskop)", "(`kineskop`)", 1},
      {"kineskopy i kineskop", "kineskopy i kineskop", 0},
      {std::string(91, 'x') + " kineskop", std::string(91, 'x') + " `kineskop`", 1},
      {far + " kineskop", far + " kineskop", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Mark(c.line), c.marked);
    EXPECT_EQ(Help().Links.offsetCount, c.links);
  }
}

TEST_F(MarkTest, LongerPhraseFirstTakesTheWholePhrase) {
  Index({"KINESKOP DELTA", "KINESKOP"});
  EXPECT_EQ(Mark("kineskop delta"), "`kineskop delta`");
  EXPECT_EQ(Help().Links.links[1].pageOffset, Help().Index.entries[0].pageOffset);
}

TEST_F(MarkTest, OffsetsFollowTheLineFromTheLeft) {
  Index({"DELTA", "ALFA"});
  EXPECT_EQ(Mark("alfa i delta"), "`alfa` i `delta`");
  const auto& t = Help().Links;
  ASSERT_EQ(t.offsetCount, 2);
  EXPECT_EQ(t.links[1].pageOffset, Help().Index.entries[1].pageOffset);
  EXPECT_EQ(t.links[2].pageOffset, Help().Index.entries[0].pageOffset);
}

// A blank run (0x00 n, what three or more blanks in a TEXT line become) separates words
// like a blank, and its count byte is never part of a keyword or a mark.
TEST_F(MarkTest, BlankRunsAreDelimiters) {
  Index({"KINESKOP", "A"});
  struct Case { std::string line, marked; int links; };
  const Case cases[] = {
      {std::string("Opis:\0\x04kineskop", 15), std::string("Opis:\0\x04`kineskop`", 17), 1},
      {std::string("\0\x08kineskop.", 11), std::string("\0\x08`kineskop`.", 13), 1},
      {std::string("x\0Kineskop", 11), std::string("x\0Kineskop", 11), 0},  // count 75, then "ineskop"
      {std::string("x\0\x61 y", 5), std::string("x\0\x61 y", 5), 0},         // count 97 is no "A"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    EXPECT_EQ(Mark(c.line), c.marked);
    EXPECT_EQ(Help().Links.offsetCount, c.links);
  }
}

// The first 100 characters of the line are searched; the marks put between them do not
// count, so an earlier link never pushes a later keyword out or cuts its closing mark.
// Emphasis marks beyond the 100 characters are dropped from the line.
TEST_F(MarkTest, TheHundredCharactersAreTheLinesOwn) {
  Index({"ALFA", "DELTA"});
  const std::string pad(89, 'x');  // "alfa " + pad + " delta" is exactly 100 characters
  EXPECT_EQ(Mark("alfa " + pad + " delta"), "`alfa` " + pad + " `delta`");
  EXPECT_EQ(Help().Links.offsetCount, 2);
  EXPECT_EQ(Mark("alfa " + pad + "  delta"), "`alfa` " + pad + "  delta");
  EXPECT_EQ(Help().Links.offsetCount, 1);
  EXPECT_EQ(Mark(std::string(100, 'x') + "~y~"), std::string(100, 'x') + "y");
}

TEST_F(MarkTest, NoIndexLeavesTheLine) {
  Begin();
  tvt::LoadHelpIndex();  // no TV.HYP
  EXPECT_EQ(Mark("kineskop ~x~"), "kineskop ~x~");
}

class HelpWindowTest : public EngineTest {};

TEST_F(HelpWindowTest, ClosesOnlyByItsKeysAndButton) {
  for (const char* closing : {"key Esc", "key Enter", "click 133 115 left", "click 133 115 right"}) {
    SCOPED_TRACE(closing);
    Begin(std::string("shot open.png\nclick 300 300 left\nclick 10 10 left\nkey x\n") + closing +
          "\n");
    WriteFile("TV.HYP", HelpFile({{"A", {"~Kineskop~ lampa", "druga"}}}));
    tvt::LoadHelpIndex();
    Fill(0, 0, 639, 479, 7);
    tvt::Widgets().ButtonCount = 3;
    Help().Links.offsetCount = 1;
    Help().Links.links[1].pageOffset = Help().Index.entries[0].pageOffset;
    const auto before = Screen();
    tvt::ShowHelpPage(1, tvt::Engine().EmphasisColour);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(tvt::Widgets().ButtonCount, 3);
    EXPECT_TRUE(platform::KeyPressed() == false);
    platform::ResetPlatform();
  }
}

TEST_F(HelpWindowTest, MissingFileGivesItsMessage) {
  Begin("key Enter\n");
  Fill(0, 0, 639, 479, 7);
  const auto before = Screen();
  Help().Links.offsetCount = 1;
  tvt::ShowHelpPage(1, tvt::Engine().EmphasisColour);
  EXPECT_EQ(Screen(), before);  // the box saved what it covered
}

TEST_F(HelpWindowTest, PageOffsetBeyondTheFileOpensAnEmptyWindow) {
  Begin("key Esc\n");
  WriteFile("TV.HYP", HelpFile({{"A", {"x"}}}));
  tvt::LoadHelpIndex();
  Help().Links.offsetCount = 1;
  Help().Links.links[1].pageOffset = 1 << 30;
  tvt::ShowHelpPage(1, tvt::Engine().EmphasisColour);
  SUCCEED();
}

}  // namespace

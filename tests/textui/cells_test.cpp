// The cell grid and the screen's character set.
#include <gtest/gtest.h>

#include "textui/cells.h"

namespace textui {
namespace {

// Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż of ISO 8859-2 and of code page 852.
constexpr uint8_t kIso[18] = {0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF,
                              0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF};
constexpr uint8_t kLatin2[18] = {0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD,
                                 0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE};

TEST(Charset, LettersOfTheScreenStandardOverThePcSet) {
  const Charset pc = MakeCharset(nullptr), iso = MakeCharset(kIso), l2 = MakeCharset(kLatin2);
  struct Case { const Charset* cs; uint8_t b; char32_t want; } cases[] = {
      {&pc, 0x18, U'↑'}, {&pc, 0x19, U'↓'}, {&pc, 0x86, U'å'}, {&pc, 0xB3, U'│'},
      {&l2, 0x86, U'ć'}, {&l2, 0xA5, U'ą'}, {&l2, 0xBE, U'ż'}, {&l2, 0x87, U'ç'},
      {&iso, 0xB3, U'ł'}, {&iso, 0xBF, U'ż'}, {&iso, 0xA1, U'Ą'}, {&iso, 'A', U'A'},
  };
  for (auto c : cases) EXPECT_EQ(c.cs->glyph[c.b], c.want) << std::hex << int(c.b);
}

TEST(Charset, FramesKeepTheirLinesWhereTheStandardHasLetters) {
  // On an ISO 8859-2 screen byte B3 is ł in text and │ in a frame.
  Grid g;
  Canvas c(g, 0, 0, Rect{0, 0, kCols, kRows});
  c.Box(Rect{0, 0, 6, 3}, false, 0x07);
  c.Text(1, 1, "\xB3\xB1\xBC\xBF", 0x07);
  EXPECT_EQ(GridText(g, MakeCharset(kIso), Rect{0, 0, 6, 3}),
            "┌────┐\n"
            "│łąźż│\n"
            "└────┘\n");
}

TEST(Charset, FileNamesBetweenTheSystemAndTheScreen) {
  const Charset l2 = MakeCharset(kLatin2);
  std::string bytes = ToScreenBytes(l2, "żółw/€x");
  EXPECT_EQ(bytes, "\xBE\xA2\x88w/?x");
  EXPECT_EQ(FromScreenBytes(l2, bytes), "żółw/?x");
  // Without UTF-8 the line characters fall back to 7-bit ones.
  const Charset a = AsciiCharset();
  EXPECT_EQ(a.line[0xC4], U'-');
  EXPECT_EQ(a.line[0xBA], U'|');
  EXPECT_EQ(a.glyph[0x86], U'?');
}

TEST(Canvas, HotTextAndClipping) {
  Grid g;
  g.Clear(0x00);
  Canvas c(g, 0, 0, Rect{0, 0, kCols, kRows});
  Canvas sub = c.Sub(Rect{2, 0, 8, 1});
  EXPECT_EQ(sub.HotText(0, 0, "~Z~mie\xA4 dalej", 0x70, 0x7E), 11);
  EXPECT_EQ(HotWidth("~Z~mie\xA4"), 5);
  EXPECT_EQ(HotLetter("O~k~"), 'K');
  std::array<char, 256> letters;
  letters.fill('.');
  letters[0x70] = 'n';
  letters[0x7E] = 'h';
  EXPECT_EQ(GridAttrText(g, letters, Rect{0, 0, 10, 1}), "..hnnnnn..\n");
}

}  // namespace
}  // namespace textui

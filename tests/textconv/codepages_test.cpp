#include "textconv/codepages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <string>
#include <vector>

#include "platform/mazovia.h"

namespace textconv {
namespace {

std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(static_cast<char>(b));
  return s;
}

const std::string kMazoviaLetters = Bytes({0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1,
                                           0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7});

TEST(ConvertText, MazoviaLettersIntoLatin2AndNormalny) {
  EXPECT_EQ(ConvertText(kMazoviaLetters, kMazovia, kLatin2),
            Bytes({0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD, 0xA5, 0x86, 0xA9, 0x88,
                   0xE4, 0xA2, 0x98, 0xAB, 0xBE}));
  EXPECT_EQ(ConvertText(kMazoviaLetters, kMazovia, kNormalny), "ACELNOSZZacelnoszz");
  EXPECT_EQ(ConvertText("", kMazovia, kLatin2), "");
}

TEST(ConvertChar, LogicToCskSwapsTheTwoZ) {
  EXPECT_EQ(ConvertChar(0x87, kLogic, kCsk), 0x88);  // Ź
  EXPECT_EQ(ConvertChar(0x88, kLogic, kCsk), 0x87);  // Ż
}

// A byte that is not a letter of the source passes unchanged, even when it is a letter of
// the target (Mazovia 88 stays 88, which Latin II shows as ł); a letter lands on the same
// position of the target row; Normalny as the source converts nothing.
TEST(ConvertChar, OnlyLettersOfTheSourceChange) {
  EXPECT_EQ(ConvertChar(0x88, kMazovia, kLatin2), 0x88);
  for (int from = kNormalny; from <= kIsoLatin2; ++from) {
    for (int to = kNormalny; to <= kIsoLatin2; ++to) {
      SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
      for (int b = 0; b < 256; ++b) {
        int pos = -1;
        if (from != kNormalny)
          for (int p = 0; p < kLetterCount; ++p)
            if (LetterTable[from][p] == b) pos = p;
        int want = pos < 0 ? b : LetterTable[to][pos];
        ASSERT_EQ(ConvertChar(static_cast<uint8_t>(b), from, to), want) << "byte " << b;
      }
    }
  }
}

// The buffer conversion (which works 32 bytes at a time where it can) agrees with
// ConvertChar for every pair, at every length and alignment around its step.
TEST(ConvertBuffer, AgreesWithConvertCharEverywhere) {
  std::mt19937 rng(852);
  std::vector<uint8_t> src(300);
  for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
  for (int i = 0; i < 64; ++i) src[100 + i] = static_cast<uint8_t>(0x80 + i);  // dense letters
  for (int i = 0; i < 40; ++i) src[200 + i] = 'a';                              // plain ASCII
  for (int from = 0; from <= 11; ++from) {
    for (int to = 0; to <= 11; ++to) {
      SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
      for (size_t off : {size_t{0}, size_t{1}, size_t{31}}) {
        for (size_t len : {size_t{0}, size_t{31}, size_t{32}, size_t{33}, size_t{64}, size_t{269}}) {
          std::vector<uint8_t> buf(src.begin() + off, src.begin() + off + len);
          ConvertBuffer(buf.data(), buf.size(), from, to);
          for (size_t i = 0; i < len; ++i)
            ASSERT_EQ(buf[i], ConvertChar(src[off + i], from, to)) << "offset " << off + i;
        }
      }
    }
  }
}

TEST(ConvertChar, InvalidCodesConvertNothing) {
  for (StandardCode bad : {0, 11, 200, 255}) {
    SCOPED_TRACE(static_cast<int>(bad));
    EXPECT_EQ(ConvertText(kMazoviaLetters, kMazovia, bad), kMazoviaLetters);
    EXPECT_EQ(ConvertText(kMazoviaLetters, bad, kLatin2), kMazoviaLetters);
  }
}

TEST(ConvertUiText, FollowsUiStandard) {
  ResetCodePageState();
  EXPECT_EQ(ConvertUiText(MZ("Zakończenie")), MZ("Zakończenie"));
  codePages.UiStandard = kNormalny;
  EXPECT_EQ(ConvertUiText(MZ("Zakończenie")), "Zakonczenie");
  ResetCodePageState();
  EXPECT_EQ(codePages.UiStandard, kMazovia);
}

// ---- the outside oracle: glibc's iconv for code page 852 and ISO 8859-2 ----------------

std::string Iconv(const char* to, const char* from, std::string in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
  std::string out(16, '\0');
  char* ip = in.data();
  size_t il = in.size();
  char* op = out.data();
  size_t ol = out.size();
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return "<invalid>";
  out.resize(out.size() - ol);
  return out;
}

struct OracleCase {
  StandardCode code;
  const char* charset;
};

void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.charset; }

class IconvOracle : public testing::TestWithParam<OracleCase> {};

// Every Polish letter, from Mazovia into the standard, equals iconv's byte for it.
TEST_P(IconvOracle, LettersFromMazovia) {
  const std::string letters = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
  for (size_t i = 0; i < letters.size();) {
    size_t start = i;
    char32_t c = mazovia::DecodeUtf8(letters, i);
    std::string utf8 = letters.substr(start, i - start);
    SCOPED_TRACE(utf8);
    uint8_t mz = static_cast<uint8_t>(mazovia::PolishByte(c));
    EXPECT_EQ(std::string(1, static_cast<char>(ConvertChar(mz, kMazovia, GetParam().code))),
              Iconv(GetParam().charset, "UTF-8", utf8));
  }
}

// Every high byte of the standard: iconv names a Polish letter exactly when our table
// turns it into that letter's Mazovia byte; any other byte is left alone.
TEST_P(IconvOracle, EveryHighByteIntoMazovia) {
  for (int b = 0x80; b < 0x100; ++b) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
    std::string unicode = Iconv("UTF-8", GetParam().charset, std::string(1, static_cast<char>(b)));
    size_t i = 0;
    int polish = unicode.size() > 1 ? mazovia::PolishByte(mazovia::DecodeUtf8(unicode, i)) : -1;
    uint8_t got = ConvertChar(static_cast<uint8_t>(b), GetParam().code, kMazovia);
    if (polish > 0x7F)
      EXPECT_EQ(got, polish) << unicode;
    else
      EXPECT_EQ(got, b) << unicode;
  }
}

INSTANTIATE_TEST_SUITE_P(Standards, IconvOracle,
                         testing::Values(OracleCase{kLatin2, "CP852"},
                                         OracleCase{kIsoLatin2, "ISO-8859-2"}),
                         [](const auto& info) { return info.param.code == kLatin2 ? "CP852" : "ISO8859_2"; });

TEST(StartUpChoices, UiStandardAndDialogChoices) {
  EXPECT_EQ(SettleUiStandard(false, kLatin2), kNormalny);
  EXPECT_EQ(SettleUiStandard(true, kNoStandard), kMazovia);
  EXPECT_EQ(SettleUiStandard(true, kLatin2), kLatin2);
  EXPECT_EQ(SettleUiStandard(true, 0), kMazovia);

  EXPECT_EQ(ScreenStandardFromChoice(9), kNormalny);
  EXPECT_EQ(ScreenStandardChoiceOf(kNormalny), 9);
  EXPECT_EQ(ScreenStandardChoiceOf(kLatin2), 4);
  EXPECT_EQ(FileStandardFromChoice(4), kLatin2);
  EXPECT_EQ(FileStandardChoiceOf(kIsoLatin2), 8);
  EXPECT_EQ(StandardName(kIsoLatin2), "ISO L~a~tin II");
}

}  // namespace
}  // namespace textconv

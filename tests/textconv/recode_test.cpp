// Conversion with UTF-8 and Windows-1250 among the standards: every pair against the
// letter table, and against glibc's iconv wherever iconv knows both sides (code page 852,
// ISO 8859-2, Windows-1250, UTF-8); line ends; block boundaries; what has no mapping.
#include "textconv/recode.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "textconv/convert.h"

namespace textconv {
namespace {

namespace fs = std::filesystem;

// The 18 letters in LetterTable order, written independently of the program's tables.
const std::string kUtf8Letters = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
const uint8_t kCp1250Letters[kLetterCount] = {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF,
                                              0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF};

// The 18 letters of a standard, each after a blank, then a line end.
std::string LetterRow(StandardCode s) {
  if (s == kUtf8) {
    std::string out;
    for (size_t i = 0; i < kUtf8Letters.size();) {
      size_t len;
      DecodeUtf8At(reinterpret_cast<const uint8_t*>(kUtf8Letters.data()) + i,
                   kUtf8Letters.size() - i, len);
      out += ' ' + kUtf8Letters.substr(i, len);
      i += len;
    }
    return out + "\r\n";
  }
  std::string out;
  for (int p = 0; p < kLetterCount; ++p) {
    out += ' ';
    out += static_cast<char>(s == kCp1250 ? kCp1250Letters[p] : LetterTable[s][p]);
  }
  return out + "\r\n";
}

const StandardCode kSources[] = {kMazovia, kCsk, kCyfromat, kDhn,  kLatin2, kIea,
                                 kLogic,   kMicrovex, kIsoLatin2, kUtf8, kCp1250};
const StandardCode kTargets[] = {kNormalny, kMazovia, kCsk,  kCyfromat, kDhn,  kLatin2, kIea,
                                 kLogic,    kMicrovex, kIsoLatin2, kUtf8, kCp1250};

TEST(Recode, EveryPairMovesTheEighteenLetters) {
  const std::string ascii = "Tekst ASCII: 0123 ~!@#$%^&*()_+{}|<>?\t\x1A\r\n";
  for (StandardCode f : kSources)
    for (StandardCode t : kTargets) {
      SCOPED_TRACE(std::string(StandardCliName(f)) + " -> " + std::string(StandardCliName(t)));
      uint64_t unmapped = 0;
      EXPECT_EQ(Recoder(f, t).ConvertAll(ascii + LetterRow(f), &unmapped), ascii + LetterRow(t));
      EXPECT_EQ(unmapped, 0u);
    }
}

TEST(Recode, BetweenTheNineTheViewersBytes) {
  // Every byte, not only the letters: the command line and F4 must agree.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (StandardCode f = kMazovia; f <= kIsoLatin2; ++f)
    for (StandardCode t = kNormalny; t <= kIsoLatin2; ++t)
      EXPECT_EQ(Recoder(f, t).ConvertAll(all), ConvertText(all, f, t)) << int(f) << "->" << int(t);
}

// iconv's conversion of one character; nullopt where it has none.
std::optional<std::string> Iconv(const char* from, const char* to, const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string src = in;
  char out[16];
  char* ip = src.data();
  char* op = out;
  size_t il = src.size(), ol = sizeof out;
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || il != 0) return std::nullopt;
  return std::string(out, op);
}

struct IconvName {
  StandardCode code;
  const char* name;
};
const IconvName kIconvKnows[] = {
    {kLatin2, "CP852"}, {kIsoLatin2, "ISO-8859-2"}, {kCp1250, "CP1250"}, {kUtf8, "UTF-8"}};

TEST(Recode, EveryCharacterAsIconvHasIt) {
  // The characters to try: every upper byte of the three 8-bit code pages, and as UTF-8
  // every character one of them has.
  for (const IconvName& f : kIconvKnows)
    for (const IconvName& t : kIconvKnows) {
      if (f.code == t.code) continue;
      // Between code page 852 and ISO 8859-2 only the letters move (the viewer's way).
      if (f.code != kUtf8 && t.code != kUtf8 && f.code != kCp1250 && t.code != kCp1250) continue;
      SCOPED_TRACE(std::string(f.name) + " -> " + t.name);
      std::vector<std::string> inputs;
      if (f.code == kUtf8) {
        for (const IconvName& page : kIconvKnows)
          for (int b = 0x80; b < 256 && page.code != kUtf8; ++b)
            if (auto u = Iconv(page.name, "UTF-8", std::string(1, static_cast<char>(b))))
              inputs.push_back(*u);
      } else {
        for (int b = 0x80; b < 256; ++b) inputs.push_back(std::string(1, static_cast<char>(b)));
      }
      int compared = 0;
      for (const std::string& in : inputs) {
        uint64_t unmapped = 0;
        std::string ours = Recoder(f.code, t.code).ConvertAll(in, &unmapped);
        std::optional<std::string> theirs = Iconv(f.name, t.name, in);
        if (theirs) {
          EXPECT_EQ(ours, *theirs) << "input " << testing::PrintToString(in);
          EXPECT_EQ(unmapped, 0u);
          ++compared;
        } else {
          EXPECT_EQ(ours, in) << "kept as it was: " << testing::PrintToString(in);
          EXPECT_EQ(unmapped, 1u) << testing::PrintToString(in);
        }
      }
      EXPECT_GT(compared, 60);
    }
}

// Runs `body` once for each vector width (where the processor has it), restoring it.
template <typename Body>
void ForEachVectorWidth(Body body) {
  for (VectorWidth w : {VectorWidth::Scalar, VectorWidth::Avx2, VectorWidth::Avx512}) {
    SCOPED_TRACE("vector width " + std::to_string(static_cast<int>(w)));
    codePages.Vectors = w;
    body();
  }
  codePages.Vectors = VectorWidth::Avx512;
}

TEST(Recode, LongTextsAsCharacterByCharacter) {
  // The vector paths of 32 and 64 bytes a step against the conversion of each byte
  // alone, on seeded random texts: ASCII with the 18 letters often, any other byte now
  // and then.
  ForEachVectorWidth([] {
    std::mt19937 rng(1250);
    for (StandardCode f : kSources) {
      if (f == kUtf8) continue;
      for (StandardCode t : {kUtf8, kCp1250, kLatin2}) {
        SCOPED_TRACE(std::string(StandardCliName(f)) + " -> " + std::string(StandardCliName(t)));
        const std::string letters = LetterRow(f);
        for (int round = 0; round < 20; ++round) {
          std::string text;
          unsigned rare = round % 4 == 0 ? 0 : 40;  // some texts have only ASCII and letters
          while (text.size() < 1000 + static_cast<size_t>(round)) {
            unsigned r = rng() % 100;
            if (r < 70) text += static_cast<char>('a' + rng() % 26);
            else if (r < 100 - rare / 10) text += letters[rng() % letters.size()];
            else text += static_cast<char>(rng() % 256);
          }
          Recoder rec(f, t);
          std::string expected;
          uint64_t lostExpected = 0, lost = 0;
          for (char c : text) expected += rec.ConvertAll(std::string(1, c), &lostExpected);
          ASSERT_EQ(rec.ConvertAll(text, &lost), expected) << "round " << round;
          EXPECT_EQ(lost, lostExpected);
          // Between the nine: the letters-only buffer conversion, byte by byte.
          if (f <= kIsoLatin2 && t <= kIsoLatin2) {
            std::string buffer = text;
            ConvertBuffer(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size(), f, t);
            for (size_t k = 0; k < text.size(); ++k)
              ASSERT_EQ(uint8_t(buffer[k]), ConvertChar(uint8_t(text[k]), f, t)) << k;
          }
        }
      }
    }
  });
}

TEST(Recode, WhatHasNoMappingIsKeptAndCounted) {
  struct Case {
    StandardCode from, to;
    std::string in, out;
    uint64_t unmapped;
  } cases[] = {
      // Mazovia's double frame has no Windows-1250 character; its é has.
      {kMazovia, kCp1250, "\xC9\xCD\x82\x86", "\xC9\xCD\xE9\xB9", 2},
      // Windows-1250 0x81 is no character: UTF-8 gets the byte as it is.
      {kCp1250, kUtf8, "a\x81\xB9", "a\x81" "ą", 1},
      // Not UTF-8 (a lone continuation byte, a cut sequence, an overlong '/').
      {kUtf8, kLatin2, "\x80ą\xC4 \xC0\xAF", "\x80\xA5\xC4 \xC0\xAF", 4},
      // The euro sign has no place in code page 852; ż has.
      {kUtf8, kLatin2, "€ż", "€\xBE", 1},
      // Normalny keeps every character that is not one of the letters, uncounted.
      {kUtf8, kNormalny, "Łódź €", "Lodz €", 0},
      {kCp1250, kNormalny, "\x8C\x80", "S\x80", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    uint64_t unmapped = 0;
    EXPECT_EQ(Recoder(c.from, c.to).ConvertAll(c.in, &unmapped), c.out);
    EXPECT_EQ(unmapped, c.unmapped);
  }
}

TEST(Recode, LineEnds) {
  struct Case {
    LineEnds ends;
    std::string out;
  } cases[] = {
      {LineEnds::Keep, "a\r\nb\rc\nd\r\n\r\ne\r"},
      {LineEnds::CrLf, "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
      {LineEnds::Lf, "a\nb\nc\nd\n\ne\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Recoder(kLatin2, kLatin2, c.ends).ConvertAll("a\r\nb\rc\nd\r\n\r\ne\r"), c.out);
  EXPECT_EQ(Recoder(kMazovia, kUtf8, LineEnds::Lf).ConvertAll("\x86\r\n"), "ą\n");
  EXPECT_EQ(LineEndsByName("crlf"), LineEnds::CrLf);
  EXPECT_EQ(LineEndsByName("CRLF"), std::nullopt);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(Recode, FilesAcrossBlockBoundaries) {
  // A UTF-8 letter, a CR LF pair and a lone CR fall across the ends of the blocks at
  // every offset of a few; the file comes out as the text in memory does.
  char tmpl[] = "/tmp/recode_test.XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  for (size_t shift = 0; shift < 4; ++shift) {
    std::string text(shift, 'x');
    while (text.size() < 3 * kConvertBlock) text += "Źródło\r\nżółw\rą";
    std::ofstream(dir + "/in", std::ios::binary) << text;
    for (LineEnds e : {LineEnds::Keep, LineEnds::Lf, LineEnds::CrLf})
      for (StandardCode to : {kLatin2, kUtf8}) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        fs::remove(dir + "/out");
        Recoder rec(kUtf8, to, e);
        ConvertResult r = ConvertFileTo(FileEnd{dir + "/in"}, FileEnd{dir + "/out"}, rec);
        ASSERT_EQ(r.status, ConvertStatus::Converted);
        EXPECT_EQ(ReadFile(dir + "/out"), rec.ConvertAll(text));
        EXPECT_EQ(r.unmapped, 0u);
      }
  }
  fs::remove_all(dir);
}

TEST(Recode, Names) {
  for (const StandardNaming& n : kStandardNames) EXPECT_EQ(StandardByName(n.name), n.code);
  EXPECT_EQ(StandardByName("auto"), std::nullopt);
  EXPECT_FALSE(IsTargetStandard(kAscii));
  EXPECT_FALSE(IsSourceStandard(kNormalny));
}

}  // namespace
}  // namespace textconv

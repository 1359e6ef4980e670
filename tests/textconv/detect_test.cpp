// How well the standard of a Polish text is recognised, measured on prose that the model
// never learnt from: the lessons that gen/make_polish_model.py holds back, made into
// files in every standard. A file counts as right when converting it into UTF-8 with the
// detected standard gives the same text as with the true one.
#include "textconv/detect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "textconv/recode.h"

namespace textconv {
namespace {

// The same list as HELD_OUT in textconv/gen/make_polish_model.py.
const char* const kHeldOut[] = {"KINESKOP", "SECAMPAL", "SYNCHRON", "TORLUMIN", "TVSAT", "USZKODZ"};

// The TEXT lines of a lesson or test source, CR LF after each, emphasis marks dropped and
// every character that is neither ASCII nor a Polish letter made '?' (so that every
// standard holds the text whole).
std::u32string LessonProse(const std::string& path) {
  std::ifstream f(path);
  std::string line, utf8;
  while (std::getline(f, line)) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, 4, "TEXT") != 0) continue;
    at += 4;
    if (at < line.size() && line[at] != ' ') continue;  // another command
    utf8 += line.substr(std::min(at + 1, line.size())) + "\r\n";
  }
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    size_t len;
    char32_t c = DecodeUtf8At(reinterpret_cast<const uint8_t*>(utf8.data()) + i, utf8.size() - i, len)
                     .value_or(U'?');
    i += len;
    if (c == U'~') continue;
    bool letter = false;
    for (char32_t l : kLetterChars) letter |= l == c;
    out += c < 0x80 || letter ? c : U'?';
  }
  return out;
}

std::string Utf8Of(std::u32string_view s) {
  std::string out;
  uint8_t b[4];
  for (char32_t c : s) out.append(reinterpret_cast<char*>(b), EncodeUtf8(c, b));
  return out;
}

std::u32string HeldOutProse() {
  std::u32string all;
  for (const char* key : kHeldOut)
    for (const char* ext : {".dats", ".tsts"})
      all += LessonProse(std::string(TVT_SOURCE_DIR) + "/content/scripts/" + key + ext);
  return all;
}

struct Tally {
  int files = 0, right = 0;
  std::map<std::string, int> confusions;  // "true -> detected"
};

// Every piece of `length` characters, in every standard.
Tally Measure(const std::u32string& prose, size_t length) {
  Tally t;
  for (size_t at = 0; at + length <= prose.size(); at += length) {
    std::string utf8 = Utf8Of(std::u32string_view(prose).substr(at, length));
    for (StandardCode s : kDetectable) {
      std::string bytes = Recoder(kUtf8, s).ConvertAll(utf8);
      Detection d =
          DetectStandard({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
      ++t.files;
      bool right = !d.standards.empty() &&
                   Recoder(d.standards.front(), kUtf8).ConvertAll(bytes) == utf8;
      if (right) {
        ++t.right;
      } else {
        ++t.confusions[std::string(StandardCliName(s)) + " -> " + DetectionName(d)];
      }
    }
  }
  return t;
}

void Print(const char* what, const Tally& t) {
  std::printf("%s: %d of %d right (%.2f %%)\n", what, t.right, t.files,
              100.0 * t.right / std::max(t.files, 1));
  for (const auto& [pair, n] : t.confusions) std::printf("  %-24s %d\n", pair.c_str(), n);
}

TEST(DetectAccuracy, HeldOutProseInEveryStandard) {
  std::u32string prose = HeldOutProse();
  ASSERT_GT(prose.size(), 50000u) << "the held-out lessons are missing";

  Tally whole = Measure(prose, prose.size() / 6);  // six files of a few thousand bytes
  Tally kilo = Measure(prose, 1000);
  Tally pieces = Measure(prose, 300);
  Print("files of a sixth of the prose", whole);
  Print("files of 1000 characters", kilo);
  Print("pieces of 300 characters", pieces);
  EXPECT_EQ(whole.right, whole.files);
  EXPECT_EQ(kilo.right, kilo.files);
  EXPECT_GE(pieces.right * 100, pieces.files * 97);
}

TEST(Detect, AsciiUnknownAndReadingsAlike) {
  auto detect = [](std::string_view s) {
    return DetectStandard({reinterpret_cast<const uint8_t*>(s.data()), s.size()});
  };
  EXPECT_EQ(DetectionName(detect("")), "ascii");
  EXPECT_EQ(DetectionName(detect("Zazolc gesla jazn\r\n")), "ascii");
  // NUL bytes: not a text.
  EXPECT_EQ(DetectionName(detect(std::string("Za\xBE\xA2\x88\x86\0\0", 8))), "unknown");
  // Box drawing and nothing like Polish in any reading.
  EXPECT_EQ(DetectionName(detect("\xC9\xCD\xCD\xCD\xBB\r\n\xBA   \xBA\r\n\xC8\xCD\xCD\xCD\xBC")),
            "unknown");
  // "Łódź" without capital Ó or Ś reads alike in I.E.A. and Microvex.
  std::string iea = Recoder(kUtf8, kIea).ConvertAll("Łódź, gęś i żółw: zażółć jaźń");
  Detection d = detect(iea);
  EXPECT_EQ(DetectionName(d), "iea=microvex");
  EXPECT_GT(d.confidence, 0.5);
  EXPECT_LE(d.confidence, 1.0);
  // "ŚRÓDMIEŚCIE" tells them apart.
  EXPECT_EQ(DetectionName(detect(Recoder(kUtf8, kIea).ConvertAll("ŚRÓDMIEŚCIE, Łódź, gęś"))), "iea");
  // A UTF-8 text cut inside a letter is still UTF-8.
  std::string cut = "Źródło sygnału: głowica w.cz. i wzmacniacz p.cz. ż";
  cut.pop_back();
  EXPECT_EQ(DetectionName(detect(cut)), "utf8");
}

}  // namespace
}  // namespace textconv

// Recognising which standard a Polish text is written in.
//
// Each candidate (the nine, UTF-8, Windows-1250) reads the bytes as characters, and each
// reading is scored against a small model of Polish: the cost of each character after
// the two before it, by class (not a letter, a..z, the nine Polish letters with capitals
// folded, any other character above ASCII), learnt from the course's texts
// (polish_model.inc, made by gen/make_polish_model.py). The cheapest reading wins. Two
// characters of context are what tells DHN from Logic, which differ only in ź and ż:
// "opóźnienie" and "różnica" share every pair but "pó"/"ró" before the letter.
// Standards that read the text as the very same characters are named together. A text
// with no byte above 127 is ASCII; one with NUL bytes, or whose best reading still has
// more characters outside the Polish letters than in them, is unknown.
//
// Only the first kDetectPrefix bytes of a file are read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "textconv/convert.h"
#include "textconv/recode.h"

namespace textconv {

inline constexpr size_t kDetectPrefix = 64 * 1024;

struct Detection {
  // The standards that read the text alike, in the order of kStandardNames; {kAscii} for
  // a text without bytes above 127; empty when the standard is unknown.
  std::vector<StandardCode> standards;
  // For a standard: how much more likely its reading is than every other one (0..1).
  // For unknown: the share of the characters above ASCII that fit no reading.
  double confidence = 0;
  // The model's cost of each candidate's reading, in sixteenths of a nat (tests).
  std::vector<std::pair<StandardCode, uint64_t>> costs;
};

// The candidates, in the order in which names are joined.
inline constexpr StandardCode kDetectable[] = {kMazovia, kCsk, kCyfromat, kDhn, kLatin2, kIea,
                                               kLogic, kMicrovex, kIsoLatin2, kUtf8, kCp1250};

Detection DetectStandard(std::span<const uint8_t> text);
// "maz", "iea=microvex", "ascii" or "unknown".
std::string DetectionName(const Detection& d);

// Reads at most kDetectPrefix bytes of the file (or of the open descriptor) and detects
// its standard; false with errno in `error` when the file cannot be read.
bool DetectFile(const FileEnd& file, Detection& d, int& error);

}  // namespace textconv

#include "textconv/detect.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

namespace textconv {
namespace {

#include "textconv/polish_model.inc"

constexpr int kClasses = 37;
constexpr int kOther = 36;
static_assert(kPairCost.size() == kClasses && kPairCost[0].size() == kClasses);
static_assert(kUnseenCost.size() == kClasses && kUnseenCost[0].size() == kClasses);

// The cost of class c after a b, at [(a * 37 + b) * 37 + c]: the triples seen, else the
// pair's cost plus the share an unseen context leaves it. Three ASCII classes cost the
// same in every reading and are left at 0.
constexpr std::array<uint16_t, kClasses * kClasses * kClasses> BuildCosts() {
  std::array<uint16_t, kClasses * kClasses * kClasses> t{};
  for (int a = 0; a < kClasses; ++a)
    for (int b = 0; b < kClasses; ++b)
      for (int c = 0; c < kClasses; ++c)
        if (a > 26 || b > 26 || c > 26)
          t[(a * kClasses + b) * kClasses + c] =
              static_cast<uint16_t>(kPairCost[b][c] + kUnseenCost[a][b]);
  for (const TripleCost& x : kTripleCost) t[(x.a * kClasses + x.b) * kClasses + x.c] = x.cost;
  return t;
}
constexpr auto kCost = BuildCosts();

// The running cost of a reading, class by class.
struct Scorer {
  int a = 0, b = 0;
  uint64_t cost = 0;
  void Add(int c) {
    cost += kCost[(a * kClasses + b) * kClasses + c];
    a = b;
    b = c;
  }
};

constexpr std::u32string_view kPolishLower = U"ąćęłńóśźż";
constexpr std::u32string_view kPolishUpper = U"ĄĆĘŁŃÓŚŹŻ";

// The model's class of a character.
constexpr int ClassOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a') + 1;
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A') + 1;
  if (c < 0x80) return 0;
  for (size_t k = 0; k < kPolishLower.size(); ++k)
    if (c == kPolishLower[k] || c == kPolishUpper[k]) return 27 + static_cast<int>(k);
  return kOther;
}

struct Reading {
  StandardCode code;
  bool possible = true;
  uint64_t cost = 0;
  uint64_t high = 0;   // characters above ASCII
  uint64_t other = 0;  // of them, not a Polish letter
};

Reading ReadEightBit(StandardCode s, std::span<const uint8_t> text) {
  std::array<uint8_t, 256> cls{};
  for (int b = 0; b < 256; ++b) cls[b] = static_cast<uint8_t>(ClassOf(CharOf(s, static_cast<uint8_t>(b))));
  for (int b = 0x80; b < 256; ++b)
    if (CharOf(s, static_cast<uint8_t>(b)) == 0) cls[b] = kOther;
  Reading r{s};
  Scorer sc;
  for (uint8_t b : text) {
    int c = cls[b];
    sc.Add(c);
    if (b >= 0x80) {
      ++r.high;
      r.other += c == kOther;
    }
  }
  r.cost = sc.cost;
  return r;
}

Reading ReadUtf8(std::span<const uint8_t> text) {
  Reading r{kUtf8};
  Scorer sc;
  for (size_t i = 0; i < text.size();) {
    size_t len;
    std::optional<char32_t> c = DecodeUtf8At(text.data() + i, text.size() - i, len);
    if (!c) {
      // A sequence cut off by the end of what was read still counts as UTF-8.
      bool cutOff = text.size() - i < 4 && text[i] >= 0xC2;
      for (size_t k = i + 1; cutOff && k < text.size(); ++k) cutOff = (text[k] & 0xC0) == 0x80;
      if (!cutOff) r.possible = false;
      break;
    }
    int k = ClassOf(*c);
    sc.Add(k);
    if (*c >= 0x80) {
      ++r.high;
      r.other += k == kOther;
    }
    i += len;
  }
  r.cost = sc.cost;
  return r;
}

}  // namespace

Detection DetectStandard(std::span<const uint8_t> text) {
  Detection d;
  std::array<uint64_t, 256> count{};
  for (uint8_t b : text) ++count[b];
  bool high = false;
  for (int b = 0x80; b < 256; ++b) high |= count[b] != 0;
  if (!high) {
    d.standards = {kAscii};
    d.confidence = 1;
    return d;
  }
  if (count[0] != 0) {
    d.confidence = 1;  // binary
    return d;
  }

  std::vector<Reading> readings;
  for (StandardCode s : kDetectable)
    readings.push_back(s == kUtf8 ? ReadUtf8(text) : ReadEightBit(s, text));
  const Reading* best = nullptr;
  for (const Reading& r : readings) {
    if (r.possible) d.costs.push_back({r.code, r.cost});
    if (r.possible && (!best || r.cost < best->cost)) best = &r;
  }
  if (2 * best->other > best->high) {
    d.confidence = static_cast<double>(best->other) / static_cast<double>(best->high);
    return d;
  }

  // The same characters for every byte of the text: the same reading.
  auto alike = [&](StandardCode a, StandardCode b) {
    if (a == b) return true;
    if (a == kUtf8 || b == kUtf8) return false;
    for (int x = 0x80; x < 256; ++x)
      if (count[x] && CharOf(a, static_cast<uint8_t>(x)) != CharOf(b, static_cast<uint8_t>(x)))
        return false;
    return true;
  };
  double others = 0;
  for (const Reading& r : readings) {
    if (!r.possible) continue;
    if (alike(r.code, best->code))
      d.standards.push_back(r.code);
    else
      others += std::exp(-static_cast<double>(r.cost - best->cost) / 16.0);
  }
  d.confidence = 1.0 / (1.0 + others);
  return d;
}

std::string DetectionName(const Detection& d) {
  if (d.standards.empty()) return "unknown";
  std::string s;
  for (StandardCode c : d.standards) {
    if (!s.empty()) s += '=';
    s += StandardCliName(c);
  }
  return s;
}

bool DetectFile(const FileEnd& file, Detection& d, int& error) {
  int fd = file.fd >= 0 ? file.fd : OpenDosPath(file.name);
  if (fd < 0) {
    error = errno;
    return false;
  }
  std::vector<uint8_t> buf(kDetectPrefix);
  size_t got = 0;
  bool ok = true;
  while (got < buf.size()) {
    ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ok = false;
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (file.fd < 0) ::close(fd);
  if (!ok) return false;
  d = DetectStandard(std::span<const uint8_t>(buf.data(), got));
  return true;
}

}  // namespace textconv

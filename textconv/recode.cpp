#include "textconv/recode.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"

namespace textconv {
namespace {

#include "textconv/code_pages.inc"

static_assert(kCp852Chars.size() == 128 && kIso88592Chars.size() == 128 && kCp1250Chars.size() == 128);

// The upper half of a standard based on the PC's code page: code page 437 with the 18
// letters at the standard's places (what the viewer's screen shows for that byte).
constexpr std::array<char32_t, 128> PcWithLetters(StandardCode s) {
  std::array<char32_t, 128> t{};
  for (int i = 0; i < 128; ++i) t[i] = cp437::kChars[0x80 + i];
  for (int p = 0; p < kLetterCount; ++p) t[LetterTable[s][p] - 0x80] = kLetterChars[p];
  return t;
}

constexpr std::array<std::array<char32_t, 128>, 13> BuildUpperHalves() {
  std::array<std::array<char32_t, 128>, 13> all{};
  for (StandardCode s : {kMazovia, kCsk, kCyfromat, kDhn, kIea, kLogic, kMicrovex})
    all[s] = PcWithLetters(s);
  all[kLatin2] = kCp852Chars;
  all[kIsoLatin2] = kIso88592Chars;
  all[kCp1250] = kCp1250Chars;
  return all;  // Normalny, UTF-8 and ASCII: no upper half
}
constexpr auto kUpper = BuildUpperHalves();

// The code pages with their own tables place the letters where LetterTable says.
constexpr bool LettersAgree(StandardCode s) {
  for (int p = 0; p < kLetterCount; ++p)
    if (kUpper[s][LetterTable[s][p] - 0x80] != kLetterChars[p]) return false;
  return true;
}
static_assert(LettersAgree(kLatin2) && LettersAgree(kIsoLatin2));

// The letter positions of Windows-1250 (not a viewer standard, so not in LetterTable).
constexpr int LetterIndex(char32_t c) {
  for (int p = 0; p < kLetterCount; ++p)
    if (kLetterChars[p] == c) return p;
  return -1;
}

bool AllAscii8(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return (w & 0x8080808080808080ull) == 0;
}

}  // namespace

std::optional<StandardCode> StandardByName(std::string_view name) {
  for (const StandardNaming& n : kStandardNames)
    if (n.name == name) return n.code;
  return std::nullopt;
}

std::string_view StandardCliName(StandardCode c) {
  for (const StandardNaming& n : kStandardNames)
    if (n.code == c) return n.name;
  return "unknown";
}

std::string_view StandardTitle(StandardCode c) {
  for (const StandardNaming& n : kStandardNames)
    if (n.code == c) return n.title;
  return "";
}

char32_t CharOf(StandardCode s, uint8_t b) {
  if (b < 0x80) return b;
  return s < kUpper.size() ? kUpper[s][b - 0x80] : 0;
}

size_t EncodeUtf8(char32_t c, uint8_t* out) {
  if (c < 0x80) {
    out[0] = static_cast<uint8_t>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
    out[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
    out[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<uint8_t>(0xF0 | (c >> 18));
  out[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<uint8_t>(0x80 | (c & 0x3F));
  return 4;
}

std::optional<char32_t> DecodeUtf8At(const uint8_t* p, size_t n, size_t& len) {
  len = 1;
  uint8_t c = p[0];
  if (c < 0x80) return c;
  size_t extra;
  char32_t v, min;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1, v = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2, v = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3, v = c & 0x07, min = 0x10000;
  } else {
    return std::nullopt;
  }
  if (n < extra + 1) return std::nullopt;
  for (size_t k = 1; k <= extra; ++k) {
    if ((p[k] & 0xC0) != 0x80) return std::nullopt;
    v = (v << 6) | (p[k] & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return std::nullopt;
  len = extra + 1;
  return v;
}

std::optional<LineEnds> LineEndsByName(std::string_view name) {
  if (name == "keep") return LineEnds::Keep;
  if (name == "crlf") return LineEnds::CrLf;
  if (name == "lf") return LineEnds::Lf;
  return std::nullopt;
}

Recoder::Recoder(StandardCode from, StandardCode to, LineEnds ends)
    : from_(from), to_(to), ends_(ends) {
  const bool nineFrom = from >= kMazovia && from <= kIsoLatin2;
  const bool nineTo = to >= kNormalny && to <= kIsoLatin2;
  if (from == to || from == kAscii || (from == kUtf8 && to == kUtf8)) {
    kind_ = Kind::Copy;
  } else if (nineFrom && nineTo) {
    kind_ = Kind::Letters;
  } else if (from == kUtf8) {
    kind_ = to == kNormalny ? Kind::Utf8ToNormalny : Kind::FromUtf8;
    for (int b = 0x80; b < 256; ++b)
      if (char32_t c = CharOf(to, static_cast<uint8_t>(b)))
        byteOfChar_.push_back({c, static_cast<uint8_t>(b)});
    std::sort(byteOfChar_.begin(), byteOfChar_.end());
  } else if (to == kUtf8) {
    kind_ = Kind::ToUtf8;
    for (int b = 0; b < 256; ++b) {
      char32_t c = CharOf(from, static_cast<uint8_t>(b));
      if (b >= 0x80 && c == 0) {
        utf8Of_[b][0] = static_cast<uint8_t>(b);  // no character: the byte stays
        utf8Len_[b] = 1;
        byteLost_[b] = true;
      } else {
        utf8Len_[b] = static_cast<uint8_t>(EncodeUtf8(c, utf8Of_[b].data()));
      }
    }
  } else {
    // Byte to byte with Windows-1250 on one side (or both Normalny-bound).
    kind_ = Kind::Bytes;
    for (int b = 0; b < 256; ++b) byteMap_[b] = static_cast<uint8_t>(b);
    for (int b = 0x80; b < 256; ++b) {
      char32_t c = CharOf(from, static_cast<uint8_t>(b));
      if (to == kNormalny) {
        int p = LetterIndex(c);
        if (p >= 0) byteMap_[b] = LetterTable[kNormalny][p];
        continue;  // Normalny keeps every other byte, as in the viewer
      }
      bool found = false;
      for (int t = 0x80; t < 256 && c != 0 && !found; ++t)
        if (CharOf(to, static_cast<uint8_t>(t)) == c) {
          byteMap_[b] = static_cast<uint8_t>(t);
          found = true;
        }
      byteLost_[b] = !found;
    }
  }
}

size_t Recoder::SafeCut(const uint8_t* p, size_t n) const {
  size_t cut = n;
  if (from_ == kUtf8 && kind_ != Kind::Copy && n > 0) {
    // The lead byte of the last sequence, at most three continuation bytes back.
    size_t k = n;
    while (k > 0 && n - k < 4 && (p[k - 1] & 0xC0) == 0x80) --k;
    if (k > 0) {
      uint8_t lead = p[k - 1];
      size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (lead >= 0xC0 && n - (k - 1) < want) cut = k - 1;
    }
  }
  if (ends_ != LineEnds::Keep && cut > 0 && p[cut - 1] == '\r') --cut;
  return cut;
}

namespace {

size_t ChangeLineEnds(const uint8_t* in, size_t n, uint8_t* out, LineEnds ends) {
  uint8_t* o = out;
  for (size_t i = 0; i < n; ++i) {
    uint8_t b = in[i];
    if (b == '\r' || b == '\n') {
      if (b == '\r' && i + 1 < n && in[i + 1] == '\n') ++i;
      if (ends == LineEnds::CrLf) *o++ = '\r';
      *o++ = '\n';
    } else {
      *o++ = b;
    }
  }
  return static_cast<size_t>(o - out);
}

}  // namespace

size_t Recoder::ConvertCodes(uint8_t* in, size_t n, uint8_t* out, uint64_t* unmapped) const {
  uint64_t lost = 0;
  uint8_t* o = out;
  switch (kind_) {
    case Kind::Copy:
    case Kind::Letters:
      return 0;  // done in place by Convert
    case Kind::Bytes:
      for (size_t i = 0; i < n; ++i) {
        lost += byteLost_[in[i]];
        out[i] = byteMap_[in[i]];
      }
      o += n;
      break;
    case Kind::ToUtf8: {
      size_t i = 0;
      while (i < n) {
        if (i + 8 <= n && AllAscii8(in + i)) {
          std::memcpy(o, in + i, 8);
          o += 8;
          i += 8;
          continue;
        }
        uint8_t b = in[i++];
        std::memcpy(o, utf8Of_[b].data(), 4);
        o += utf8Len_[b];
      }
      if (from_ == kCp1250)
        for (size_t k = 0; k < n; ++k) lost += byteLost_[in[k]];
      break;
    }
    case Kind::FromUtf8:
    case Kind::Utf8ToNormalny:
      for (size_t i = 0; i < n;) {
        if (in[i] < 0x80) {
          *o++ = in[i++];
          continue;
        }
        size_t len;
        std::optional<char32_t> c = DecodeUtf8At(in + i, n - i, len);
        int target = -1;
        if (c && kind_ == Kind::Utf8ToNormalny) {
          int p = LetterIndex(*c);
          if (p < 0) {
            std::memcpy(o, in + i, len);  // Normalny keeps every other character
            o += len;
            i += len;
            continue;
          }
          target = LetterTable[kNormalny][p];
        } else if (c) {
          auto it = std::lower_bound(byteOfChar_.begin(), byteOfChar_.end(),
                                     std::pair<char32_t, uint8_t>{*c, 0});
          if (it != byteOfChar_.end() && it->first == *c) target = it->second;
        }
        if (target >= 0) {
          *o++ = static_cast<uint8_t>(target);
        } else {
          std::memcpy(o, in + i, len);
          o += len;
          ++lost;
        }
        i += len;
      }
      break;
  }
  if (unmapped) *unmapped += lost;
  return static_cast<size_t>(o - out);
}

const uint8_t* Recoder::Convert(uint8_t* in, size_t n, uint8_t* out, uint8_t* work,
                                size_t& length, uint64_t* unmapped) const {
  uint8_t* src = in;
  if (ends_ != LineEnds::Keep) {
    n = ChangeLineEnds(in, n, work, ends_);
    src = work;
  }
  if (kind_ == Kind::Copy || kind_ == Kind::Letters) {
    if (kind_ == Kind::Letters) ConvertBuffer(src, n, from_, to_);
    length = n;
    return src;
  }
  length = ConvertCodes(src, n, out, unmapped);
  return out;
}

std::string Recoder::ConvertAll(std::string_view s, uint64_t* unmapped) const {
  std::vector<uint8_t> in(s.begin(), s.end());
  std::vector<uint8_t> work(2 * in.size() + 16), out(OutputBound(in.size()));
  size_t n = 0;
  const uint8_t* p = Convert(in.data(), in.size(), out.data(), work.data(), n, unmapped);
  return std::string(reinterpret_cast<const char*>(p), n);
}

}  // namespace textconv

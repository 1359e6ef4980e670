#include "textconv/recode.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// For 8 bytes given as (value, trail) pairs, with bit j of the index set where byte j
// takes two bytes: the shuffle that keeps value j and, for those, trail j.
struct Spread {
  std::array<std::array<uint8_t, 16>, 256> shuffle{};
  std::array<uint8_t, 256> length{};
};
constexpr Spread BuildSpread() {
  Spread s;
  for (int m = 0; m < 256; ++m) {
    int n = 0;
    for (int j = 0; j < 8; ++j) {
      s.shuffle[m][n++] = static_cast<uint8_t>(2 * j);
      if (m & (1 << j)) s.shuffle[m][n++] = static_cast<uint8_t>(2 * j + 1);
    }
    s.length[m] = static_cast<uint8_t>(n);
    for (; n < 16; ++n) s.shuffle[m][n] = 0x80;
  }
  return s;
}
constexpr Spread kSpread = BuildSpread();

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has && codePages.Vectors >= VectorWidth::Avx2;
}

// One of 8 tables by the low nibble of each byte, chosen by bits 4, 5 and 6 of the byte
// (a blend takes the top bit of each mask byte; b4, b5, b6 are the bytes shifted so).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Pick(const __m256i* lut, __m256i lo,
                                                                __m256i b4, __m256i b5,
                                                                __m256i b6) {
  __m256i r0 = _mm256_blendv_epi8(_mm256_shuffle_epi8(lut[0], lo), _mm256_shuffle_epi8(lut[1], lo), b4);
  __m256i r1 = _mm256_blendv_epi8(_mm256_shuffle_epi8(lut[2], lo), _mm256_shuffle_epi8(lut[3], lo), b4);
  __m256i r2 = _mm256_blendv_epi8(_mm256_shuffle_epi8(lut[4], lo), _mm256_shuffle_epi8(lut[5], lo), b4);
  __m256i r3 = _mm256_blendv_epi8(_mm256_shuffle_epi8(lut[6], lo), _mm256_shuffle_epi8(lut[7], lo), b4);
  __m256i s0 = _mm256_blendv_epi8(r0, r1, b5), s1 = _mm256_blendv_epi8(r2, r3, b5);
  return _mm256_blendv_epi8(s0, s1, b6);
}

// 8 source bytes as (value, trail) pairs, the trail kept where bit j of m is set.
[[gnu::target("avx2"), gnu::always_inline]] inline void Put(uint8_t*& out, __m128i group, uint32_t m) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kSpread.shuffle[m].data()));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(group, s));
  out += kSpread.length[m];
}

bool HasAvx512Vbmi() {
  static const bool has = __builtin_cpu_supports("avx512vbmi") &&
                          __builtin_cpu_supports("avx512bw");
  return has && codePages.Vectors >= VectorWidth::Avx512;
}

// GCC 12 warns inside its own _mm512_extracti32x4_epi32 (its bug 105593).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The same as ToUtf8Avx2 64 bytes a step, where the processor has byte permutes over two
// registers: each of the two tables of 128 bytes is one lookup by the low 7 bits.
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] size_t ToUtf8Avx512(
    const uint8_t* in, size_t n, uint8_t*& o, const std::array<std::array<uint8_t, 16>, 8>& leadLut,
    const std::array<std::array<uint8_t, 16>, 8>& trailLut, const uint32_t* single) {
  const __m512i leadLo = _mm512_loadu_si512(leadLut[0].data()), leadHi = _mm512_loadu_si512(leadLut[4].data());
  const __m512i trailLo = _mm512_loadu_si512(trailLut[0].data()), trailHi = _mm512_loadu_si512(trailLut[4].data());
  uint8_t* out = o;
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    __m512i x = _mm512_loadu_si512(in + i);
    uint64_t high = _mm512_movepi8_mask(x);
    if (high == 0) {
      _mm512_storeu_si512(out, x);
      out += 64;
      continue;
    }
    __m512i l = _mm512_mask_blend_epi8(high, x, _mm512_permutex2var_epi8(leadLo, x, leadHi));
    __m512i t = _mm512_permutex2var_epi8(trailLo, x, trailHi);
    if (_mm512_cmpeq_epi8_mask(l, _mm512_setzero_si512()) & high) {
      for (size_t k = i; k < i + 64; ++k) {  // a character of three bytes, or none
        uint32_t e = single[in[k]];
        std::memcpy(out, &e, 4);
        out += e >> 24;
      }
      continue;
    }
    __m512i pairsLo = _mm512_unpacklo_epi8(l, t);  // bytes 0..7, 16..23, 32..39, 48..55
    __m512i pairsHi = _mm512_unpackhi_epi8(l, t);  // bytes 8..15, 24..31, 40..47, 56..63
    Put(out, _mm512_castsi512_si128(pairsLo), high & 0xFF);
    Put(out, _mm512_castsi512_si128(pairsHi), (high >> 8) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsLo, 1), (high >> 16) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsHi, 1), (high >> 24) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsLo, 2), (high >> 32) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsHi, 2), (high >> 40) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsLo, 3), (high >> 48) & 0xFF);
    Put(out, _mm512_extracti32x4_epi32(pairsHi, 3), high >> 56);
  }
  o = out;
  return i;
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// 32 bytes a step: ASCII is stored as it is; otherwise the lead and trail bytes of every
// byte are looked up by nibbles, interleaved, and spread out 8 source bytes at a time. A
// step with a byte that is not a two-byte character is left to the caller. Returns the
// source bytes done; `o` is moved on.
[[gnu::target("avx2")]] size_t ToUtf8Avx2(const uint8_t* in, size_t n, uint8_t*& o,
                                          const std::array<std::array<uint8_t, 16>, 8>& leadLut,
                                          const std::array<std::array<uint8_t, 16>, 8>& trailLut,
                                          const uint32_t* single) {
  __m256i lead[8], trail[8];
  for (int k = 0; k < 8; ++k) {
    lead[k] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(leadLut[k].data())));
    trail[k] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(trailLut[k].data())));
  }
  const __m256i low4 = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  uint8_t* out = o;
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    uint32_t high = static_cast<uint32_t>(_mm256_movemask_epi8(x));
    if (high == 0) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), x);
      out += 32;
      continue;
    }
    // Shifting 16-bit lanes brings bit 4, 5 or 6 of each byte to its top bit.
    __m256i lo = _mm256_and_si256(x, low4);
    __m256i b4 = _mm256_slli_epi16(x, 3), b5 = _mm256_slli_epi16(x, 2), b6 = _mm256_slli_epi16(x, 1);
    __m256i l = _mm256_blendv_epi8(x, Pick(lead, lo, b4, b5, b6), x);  // ASCII stays
    __m256i t = Pick(trail, lo, b4, b5, b6);
    if (static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(l, zero))) & high) {
      for (size_t k = i; k < i + 32; ++k) {  // a character of three bytes, or none
        uint32_t e = single[in[k]];
        std::memcpy(out, &e, 4);
        out += e >> 24;
      }
      continue;
    }
    __m256i pairsLo = _mm256_unpacklo_epi8(l, t);  // bytes 0..7 and 16..23
    __m256i pairsHi = _mm256_unpackhi_epi8(l, t);  // bytes 8..15 and 24..31
    Put(out, _mm256_castsi256_si128(pairsLo), high & 0xFF);
    Put(out, _mm256_castsi256_si128(pairsHi), (high >> 8) & 0xFF);
    Put(out, _mm256_extracti128_si256(pairsLo, 1), (high >> 16) & 0xFF);
    Put(out, _mm256_extracti128_si256(pairsHi, 1), high >> 24);
  }
  o = out;
  return i;
}
#endif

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
      uint8_t bytes[4] = {static_cast<uint8_t>(b), 0, 0, 0};
      size_t len = 1;  // no character: the byte stays
      if (b < 0x80 || c != 0)
        len = EncodeUtf8(c, bytes);
      else
        byteLost_[b] = true;
      bytes[3] = static_cast<uint8_t>(len);  // every character here takes 3 bytes at most
      std::memcpy(&utf8Of_[b], bytes, 4);
    }
    for (int b = 0x80; b < 256; ++b)
      if ((utf8Of_[b] >> 24) == 2) {
        utf8Lead_[(b >> 4) - 8][b & 15] = static_cast<uint8_t>(utf8Of_[b]);
        utf8Trail_[(b >> 4) - 8][b & 15] = static_cast<uint8_t>(utf8Of_[b] >> 8);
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
#if defined(__x86_64__)
      if (HasAvx512Vbmi())
        i = ToUtf8Avx512(in, n, o, utf8Lead_, utf8Trail_, utf8Of_.data());
      else if (HasAvx2())
        i = ToUtf8Avx2(in, n, o, utf8Lead_, utf8Trail_, utf8Of_.data());
#endif
      // Four bytes stored for every byte, the pointer moved by the character's length: no
      // branch on the bytes (prose mixes ASCII and letters too finely to predict).
      for (; i < n; ++i) {
        uint32_t e = utf8Of_[in[i]];
        std::memcpy(o, &e, 4);
        o += e >> 24;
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

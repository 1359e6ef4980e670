#include "textconv/codepages.h"

#include "platform/mazovia.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace textconv {
namespace {

using Table = std::array<uint8_t, 256>;

constexpr Table Identity() {
  Table t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<uint8_t>(b);
  return t;
}

// Normalny as the source is never looked up: its "letters" are plain ASCII.
constexpr Table BuildTable(int from, int to) {
  Table t = Identity();
  if (from < kMazovia || from > kIsoLatin2 || !IsStandard(static_cast<StandardCode>(to)))
    return t;
  for (int p = 0; p < kLetterCount; ++p) t[LetterTable[from][p]] = LetterTable[to][p];
  return t;
}

constexpr bool RowDistinct(int row) {
  for (int i = 0; i < kLetterCount; ++i)
    for (int j = i + 1; j < kLetterCount; ++j)
      if (LetterTable[row][i] == LetterTable[row][j]) return false;
  return true;
}
static_assert(RowDistinct(2) && RowDistinct(3) && RowDistinct(4) && RowDistinct(5) &&
              RowDistinct(6) && RowDistinct(7) && RowDistinct(8) && RowDistinct(9) &&
              RowDistinct(10));

// Index 11 of each dimension is the identity table for any invalid code.
constexpr std::array<std::array<Table, 12>, 12> BuildAll() {
  std::array<std::array<Table, 12>, 12> all{};
  for (int f = 0; f < 12; ++f)
    for (int t = 0; t < 12; ++t) all[f][t] = BuildTable(f, t);
  return all;
}
constexpr auto kTables = BuildAll();

constexpr int Slot(StandardCode c) { return IsStandard(c) ? c : 11; }

// The same tables cut by high nibble for the vector path: only the nibbles that hold a
// changed byte are listed (every source letter is 80..FF, so at most 8 of them), each with
// the 16 results of its bytes.
struct NibblePlan {
  int count = 0;
  std::array<uint8_t, 8> high{};
  std::array<std::array<uint8_t, 16>, 8> results{};
};

constexpr NibblePlan BuildPlan(const Table& t) {
  NibblePlan plan;
  for (int h = 0; h < 16; ++h) {
    bool changed = false;
    for (int lo = 0; lo < 16; ++lo) changed |= t[h * 16 + lo] != h * 16 + lo;
    if (!changed) continue;
    plan.high[plan.count] = static_cast<uint8_t>(h);
    for (int lo = 0; lo < 16; ++lo) plan.results[plan.count][lo] = t[h * 16 + lo];
    ++plan.count;
  }
  return plan;
}

constexpr std::array<std::array<NibblePlan, 12>, 12> BuildPlans() {
  std::array<std::array<NibblePlan, 12>, 12> all{};
  for (int f = 0; f < 12; ++f)
    for (int t = 0; t < 12; ++t) all[f][t] = BuildPlan(kTables[f][t]);
  return all;
}
constexpr auto kPlans = BuildPlans();
static_assert(kPlans[kMazovia][kLatin2].count <= 8);

#if defined(__x86_64__)
// 32 bytes a step: a step of ASCII bytes only is left as it is; otherwise each listed
// nibble's results are looked up by the low nibble and blended in where the high nibble
// matches. Returns how many bytes were done (a multiple of 32).
[[gnu::target("avx2")]] size_t ConvertAvx2(uint8_t* p, size_t n, const NibblePlan& plan) {
  __m256i lut[8], high[8];
  for (int k = 0; k < plan.count; ++k) {
    __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(plan.results[k].data()));
    lut[k] = _mm256_broadcastsi128_si256(r);
    high[k] = _mm256_set1_epi8(static_cast<char>(plan.high[k]));
  }
  const __m256i low4 = _mm256_set1_epi8(0x0F);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    if (_mm256_movemask_epi8(x) == 0) continue;
    __m256i hi = _mm256_and_si256(_mm256_srli_epi16(x, 4), low4);
    __m256i lo = _mm256_and_si256(x, low4);
    __m256i out = x;
    for (int k = 0; k < plan.count; ++k) {
      __m256i m = _mm256_cmpeq_epi8(hi, high[k]);
      out = _mm256_blendv_epi8(out, _mm256_shuffle_epi8(lut[k], lo), m);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), out);
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has && codePages.Vectors >= VectorWidth::Avx2;
}

// 64 bytes a step where the processor has byte permutes over two registers: the upper
// half of the table (bytes 0x80..0xFF, where every letter is) is one 128-byte lookup by
// the low 7 bits, taken for the bytes whose top bit is set. Returns how many bytes were
// done (a multiple of 64).
[[gnu::target("avx512f,avx512bw,avx512vbmi")]] size_t ConvertAvx512(uint8_t* p, size_t n,
                                                                    const Table& t) {
  const __m512i lo = _mm512_loadu_si512(t.data() + 0x80);
  const __m512i hi = _mm512_loadu_si512(t.data() + 0xC0);
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    __m512i x = _mm512_loadu_si512(p + i);
    __mmask64 high = _mm512_movepi8_mask(x);
    if (high == 0) continue;
    __m512i y = _mm512_permutex2var_epi8(lo, x, hi);  // index bits 0..6 of each byte
    _mm512_storeu_si512(p + i, _mm512_mask_blend_epi8(high, x, y));
  }
  return i;
}

bool HasAvx512Vbmi() {
  static const bool has = __builtin_cpu_supports("avx512vbmi") &&
                          __builtin_cpu_supports("avx512bw");
  return has && codePages.Vectors >= VectorWidth::Avx512;
}
#endif

constexpr std::array<std::string_view, 11> kNames = {
    "",
    MZ("~N~ormalny"),
    MZ("~M~azovia"),
    MZ("C~S~K"),
    MZ("~C~yfromat"),
    MZ("~D~HN"),
    MZ("~L~atin II"),
    MZ("~I~.E.A."),
    MZ("L~o~gic"),
    MZ("Microve~x~"),
    MZ("ISO L~a~tin II"),
};

}  // namespace

CodePageState codePages;

void ResetCodePageState() { codePages = CodePageState{}; }

std::string_view StandardName(StandardCode c) { return IsStandard(c) ? kNames[c] : ""; }

const std::array<uint8_t, 256>& TranslationTable(StandardCode from, StandardCode to) {
  return kTables[Slot(from)][Slot(to)];
}

uint8_t ConvertChar(uint8_t b, StandardCode from, StandardCode to) {
  return TranslationTable(from, to)[b];
}

void ConvertBuffer(uint8_t* p, size_t n, StandardCode from, StandardCode to) {
  if (from == to || from == kNormalny) return;
  const uint8_t* t = TranslationTable(from, to).data();
  size_t i = 0;
#if defined(__x86_64__)
  if (n >= 64 && HasAvx512Vbmi())
    i = ConvertAvx512(p, n, TranslationTable(from, to));
  else if (n >= 32 && HasAvx2())
    i = ConvertAvx2(p, n, kPlans[Slot(from)][Slot(to)]);
#endif
  for (; i + 8 <= n; i += 8) {
    p[i] = t[p[i]];
    p[i + 1] = t[p[i + 1]];
    p[i + 2] = t[p[i + 2]];
    p[i + 3] = t[p[i + 3]];
    p[i + 4] = t[p[i + 4]];
    p[i + 5] = t[p[i + 5]];
    p[i + 6] = t[p[i + 6]];
    p[i + 7] = t[p[i + 7]];
  }
  for (; i < n; ++i) p[i] = t[p[i]];
}

std::string ConvertText(std::string_view s, StandardCode from, StandardCode to) {
  std::string out(s);
  ConvertBuffer(reinterpret_cast<uint8_t*>(out.data()), out.size(), from, to);
  return out;
}

std::string ConvertUiText(std::string_view s) {
  return ConvertText(s, kMazovia, codePages.UiStandard);
}

StandardCode SettleUiStandard(bool glyphsLoadable, StandardCode configured) {
  if (!glyphsLoadable) return kNormalny;
  return IsStandard(configured) ? configured : kMazovia;
}

StandardCode FileStandardFromChoice(int choice) {
  if (choice < 0 || choice > 8) choice = 0;
  return static_cast<StandardCode>(choice + 2);
}

int FileStandardChoiceOf(StandardCode fileStandard) {
  return fileStandard >= kMazovia && fileStandard <= kIsoLatin2 ? fileStandard - 2 : 0;
}

StandardCode ScreenStandardFromChoice(int choice) {
  if (choice < 0 || choice > 9) choice = 0;
  return choice == 9 ? kNormalny : static_cast<StandardCode>(choice + 2);
}

int ScreenStandardChoiceOf(StandardCode screenStandard) {
  if (screenStandard == kNormalny) return 9;
  return screenStandard >= kMazovia && screenStandard <= kIsoLatin2 ? screenStandard - 2 : 0;
}

}  // namespace textconv

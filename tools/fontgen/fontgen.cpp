// fontgen: converts the fonts of the graphics layer into C++ tables.
//
//   fontgen CONSOLE.psf.gz TRIPLEX.jhf GOTHIC.jhf SANS.jhf SMALL.jhf OUT.cpp
//
// The console font is a PSF1 font with a Unicode table; the 256 PC characters are looked
// up in it by their code page 437 Unicode values. The few that the font lacks are taken
// from a near neighbour (a mirrored or differently named shape) or drawn here by hand.
// The .jhf files are Hershey fonts holding the characters 32..126 in order.
// The output defines the tables declared in platform/fonts.h.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Unicode value of each PC character: 0x01..0x1F the PC's symbols, 0x7F the house,
// 0x80..0xFF code page 437. 0x00 is blank.
constexpr uint16_t kPcUnicode[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 00
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 10
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 20
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 30
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 40
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 50
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 60
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 70
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 80
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 90
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F0
};
static_assert(sizeof(kPcUnicode) / sizeof(kPcUnicode[0]) == 256);

// Shapes to use when the console font lacks a character: another code point of the same
// shape; a mirrored neighbour; or rows drawn here (bit 7 = leftmost pixel).
struct Substitute {
  uint16_t wanted;
  uint16_t other;      // 0: none
  bool mirror;         // use `other` mirrored left to right
  uint8_t rows[8];     // used when `other` is 0 or missing
};
constexpr Substitute kSubstitutes[] = {
    {0x25BA, 0x25B6, false, {}},                                        // right pointer
    {0x25C4, 0x25C0, false, {}},                                        // left pointer
    {0x2310, 0x00AC, true, {}},                                         // reversed not
    {0x20A7, 0, false, {0xE0, 0x90, 0x94, 0xEE, 0x84, 0x85, 0x82, 0x00}},  // peseta
    {0x221E, 0, false, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {0x2229, 0, false, {0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // intersection
    {0x2261, 0, false, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // identical to
};

// The PC characters whose shapes the VGA 8x8 console faces get wrong (their Unicode table
// names these code points at glyphs of other characters): drawn here, bit 7 leftmost.
struct Redrawn {
  uint8_t code;
  uint8_t rows[8];
};
constexpr Redrawn kRedrawn[] = {
    {0xE0, {0x00, 0x00, 0x76, 0xDC, 0xCC, 0xDC, 0x76, 0x00}},  // alpha
    {0xE2, {0xFE, 0xC6, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},  // Gamma
    {0xE3, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // pi
    {0xE4, {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // Sigma
    {0xE5, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},  // sigma
    {0xE7, {0x00, 0x7E, 0xB0, 0x30, 0x30, 0x30, 0x38, 0x00}},  // tau
    {0xE8, {0xFC, 0x30, 0x78, 0xCC, 0x78, 0x30, 0xFC, 0x00}},  // Phi
    {0xE9, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // Theta
    {0xEA, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // Omega
    {0xEB, {0x38, 0x60, 0x30, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},  // delta
    {0xEC, {0x00, 0x00, 0x6C, 0xB4, 0xB4, 0x6C, 0x00, 0x00}},  // infinity
    {0xED, {0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}},  // phi
    {0xEE, {0x3C, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x3C, 0x00}},  // epsilon
    {0xEF, {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // intersection
    {0xF4, {0x0E, 0x1B, 0x1B, 0x18, 0x18, 0x18, 0x18, 0x18}},  // top half integral
    {0xF5, {0x18, 0x18, 0x18, 0x18, 0xD8, 0xD8, 0x70, 0x00}},  // bottom half integral
    {0xF9, {0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00}},  // bullet operator
    {0xFA, {0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00}},  // middle dot
    {0xFB, {0x0F, 0x0C, 0x0C, 0x0C, 0xEC, 0x6C, 0x3C, 0x1C}},  // square root
    {0xFC, {0xD8, 0x6C, 0x6C, 0x6C, 0x6C, 0x00, 0x00, 0x00}},  // superscript n
    {0xFE, {0x00, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x00, 0x00}},  // black square
};

bool ReadGzip(const char* path, std::vector<uint8_t>& out) {
  gzFile f = gzopen(path, "rb");
  if (!f) return false;
  uint8_t buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return n == 0;
}

bool ReadText(const char* path, std::string& out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return true;
}

struct Psf {
  int height = 0;
  std::vector<uint8_t> glyphs;          // count * height bytes
  std::map<uint16_t, int> byUnicode;    // first glyph carrying each code point
};

// PSF1: magic 36 04, mode (bit 0: 512 glyphs, bit 1: Unicode table), bytes per glyph;
// the table holds for each glyph 16-bit values ending with FFFF, FFFE starting sequences.
bool ParsePsf1(const std::vector<uint8_t>& d, Psf& psf) {
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return false;
  const int count = (d[2] & 1) ? 512 : 256;
  psf.height = d[3];
  const size_t tableAt = 4 + static_cast<size_t>(count) * psf.height;
  if (psf.height < 8 || d.size() < tableAt || !(d[2] & 2)) return false;
  psf.glyphs.assign(d.begin() + 4, d.begin() + tableAt);
  int g = 0;
  bool inSequence = false;
  for (size_t i = tableAt; i + 1 < d.size() && g < count; i += 2) {
    const uint16_t v = static_cast<uint16_t>(d[i] | d[i + 1] << 8);
    if (v == 0xFFFF) { ++g; inSequence = false; continue; }
    if (v == 0xFFFE) { inSequence = true; continue; }
    if (!inSequence) psf.byUnicode.emplace(v, g);
  }
  return true;
}

bool GlyphOf(const Psf& psf, uint16_t u, uint8_t rows[8]) {
  auto it = psf.byUnicode.find(u);
  if (it == psf.byUnicode.end()) return false;
  for (int r = 0; r < 8; ++r) rows[r] = psf.glyphs[static_cast<size_t>(it->second) * psf.height + r];
  return true;
}

uint8_t Mirror(uint8_t b) {
  uint8_t m = 0;
  for (int i = 0; i < 8; ++i) if (b & (1 << i)) m |= static_cast<uint8_t>(0x80 >> i);
  return m;
}

void PcGlyph(const Psf& psf, int code, uint8_t rows[8]) {
  for (int r = 0; r < 8; ++r) rows[r] = 0;
  const uint16_t u = kPcUnicode[code];
  if (u == 0 || GlyphOf(psf, u, rows)) return;
  for (const Substitute& s : kSubstitutes) {
    if (s.wanted != u) continue;
    if (s.other && GlyphOf(psf, s.other, rows)) {
      if (s.mirror) for (int r = 0; r < 8; ++r) rows[r] = Mirror(rows[r]);
      return;
    }
    for (int r = 0; r < 8; ++r) rows[r] = s.rows[r];
    return;
  }
  std::fprintf(stderr, "fontgen: no glyph for PC character 0x%02X (U+%04X); left blank\n",
               code, u);
}

struct Glyph {
  int left = 0, right = 0;
  std::vector<int> pts;  // x, y pairs; pen up as kPenUp, kPenUp
};
constexpr int kPenUp = -128;

// A .jhf glyph: 5 columns of number, 3 columns of the vertex count, then that many pairs
// of characters (coordinate + 'R'); the first pair is the left and right bound and " R"
// lifts the pen. Long glyphs continue on the next line.
bool ParseJhf(const std::string& text, std::vector<Glyph>& glyphs) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n' || text[i] == '\r') { ++i; continue; }
    if (i + 8 > text.size()) return false;
    const int n = std::atoi(text.substr(i + 5, 3).c_str());
    i += 8;
    std::string s;
    while (static_cast<int>(s.size()) < 2 * n && i < text.size()) {
      if (text[i] != '\n' && text[i] != '\r') s += text[i];
      ++i;
    }
    if (n < 1 || static_cast<int>(s.size()) != 2 * n) return false;
    Glyph g;
    g.left = s[0] - 'R';
    g.right = s[1] - 'R';
    for (int k = 1; k < n; ++k) {
      if (s[2 * k] == ' ' && s[2 * k + 1] == 'R') {
        g.pts.push_back(kPenUp);
        g.pts.push_back(kPenUp);
      } else {
        g.pts.push_back(s[2 * k] - 'R');
        g.pts.push_back(s[2 * k + 1] - 'R');
      }
    }
    // The glyph's left bound moves to its leftmost ink: text starts at the pen, and the
    // space between letters is the right bearing alone.
    int inkLeft = 127;
    for (size_t k = 0; k < g.pts.size(); k += 2)
      if (g.pts[k] != kPenUp) inkLeft = std::min(inkLeft, g.pts[k]);
    if (inkLeft != 127 && inkLeft < g.right) g.left = inkLeft;
    glyphs.push_back(std::move(g));
  }
  return !glyphs.empty();
}

void WriteStrokeFont(FILE* out, const char* name, const std::vector<Glyph>& glyphs) {
  std::fprintf(out, "namespace {\nconst int8_t k%sPoints[] = {\n", name);
  std::vector<int> first;
  int at = 0;
  for (size_t c = 0; c < glyphs.size(); ++c) {
    first.push_back(at);
    std::fprintf(out, "    ");
    for (int v : glyphs[c].pts) std::fprintf(out, "%d,", v);
    std::fprintf(out, "  // %02zX\n", c + 32);
    at += static_cast<int>(glyphs[c].pts.size() / 2);
  }
  std::fprintf(out, "    0};\nconst StrokeGlyph k%sGlyphs[] = {\n", name);
  for (size_t c = 0; c < glyphs.size(); ++c)
    std::fprintf(out, "    {%d, %d, %d, %zu},  // %02zX\n", glyphs[c].left, glyphs[c].right,
                 first[c], glyphs[c].pts.size() / 2, c + 32);
  std::fprintf(out, "};\n}  // namespace\n");
  std::fprintf(out, "const StrokeFont k%s = {k%sGlyphs, %zu, 32, k%sPoints};\n\n", name, name,
               glyphs.size(), name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: fontgen CONSOLE.psf.gz TRIPLEX.jhf GOTHIC.jhf SANS.jhf "
                         "SMALL.jhf OUT.cpp\n");
    return 2;
  }
  std::vector<uint8_t> raw;
  Psf psf;
  if (!ReadGzip(argv[1], raw) || !ParsePsf1(raw, psf)) {
    std::fprintf(stderr, "fontgen: %s is not a PSF1 font with a Unicode table\n", argv[1]);
    return 1;
  }
  const char* names[4] = {"Triplex", "Gothic", "SansSerif", "Small"};
  std::vector<Glyph> stroke[4];
  for (int f = 0; f < 4; ++f) {
    std::string text;
    if (!ReadText(argv[2 + f], text) || !ParseJhf(text, stroke[f])) {
      std::fprintf(stderr, "fontgen: cannot read the Hershey font %s\n", argv[2 + f]);
      return 1;
    }
    if (stroke[f].size() > 95) stroke[f].resize(95);  // 32..126
  }

  FILE* out = std::fopen(argv[6], "w");
  if (!out) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[6]);
    return 1;
  }
  std::fprintf(out, "// Generated by tools/fontgen from %s and the Hershey fonts.\n"
                    "#include \"platform/fonts.h\"\n\nnamespace fonts {\n\n", argv[1]);
  std::fprintf(out, "const uint8_t kBitmap8x8[256][8] = {\n");
  for (int c = 0; c < 256; ++c) {
    uint8_t rows[8];
    PcGlyph(psf, c, rows);
    for (const Redrawn& r : kRedrawn)
      if (r.code == c) std::copy(r.rows, r.rows + 8, rows);
    std::fprintf(out, "    {");
    for (int r = 0; r < 8; ++r) std::fprintf(out, "0x%02X%s", rows[r], r < 7 ? ", " : "");
    std::fprintf(out, "},  // %02X\n", c);
  }
  std::fprintf(out, "};\n\n");
  for (int f = 0; f < 4; ++f) WriteStrokeFont(out, names[f], stroke[f]);
  std::fprintf(out, "}  // namespace fonts\n");
  return std::fclose(out) == 0 ? 0 : 1;
}

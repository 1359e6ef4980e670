#include "tvtutor/toolkit/bitmap_font.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "tvtutor/toolkit/fast.h"

namespace tvt {

namespace {
BitmapFont g_font;

struct Reader {
  std::span<const uint8_t> d;
  size_t pos = 0;
  bool ok = true;
  uint8_t Byte() {
    if (pos >= d.size()) {
      ok = false;
      return 0;
    }
    return d[pos++];
  }
  uint16_t Word() {
    uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
  }
  std::span<const uint8_t> Take(size_t n) {
    if (d.size() - pos < n || pos > d.size()) {
      ok = false;
      pos = d.size();
      return {};
    }
    auto s = d.subspan(pos, n);
    pos += n;
    return s;
  }
};
}  // namespace

BitmapFont& Font() { return g_font; }
void ResetFont() { g_font = BitmapFont{}; }

bool UnpackGlyph(std::span<const uint8_t> in, size_t outSize, uint8_t* out) {
  Reader r{in};
  uint16_t flags = r.Word();
  int bitsLeft = 16;
  auto takeBit = [&]() {
    const int bit = (flags >> 15) & 1;
    flags = static_cast<uint16_t>(flags << 1);
    if (--bitsLeft == 0) {
      flags = r.Word();
      bitsLeft = 16;
    }
    return bit;
  };
  size_t n = 0;
  while (n < outSize) {
    if (takeBit() == 0) {
      out[n++] = r.Byte();
    } else {
      const int b2 = takeBit(), b1 = takeBit(), b0 = takeBit();
      const int length = 4 * b2 + 2 * b1 + b0 + 2;
      const size_t distance = 256 - r.Byte();
      if (distance > n) return false;
      for (int k = 0; k < length && n < outSize; ++k, ++n) out[n] = out[n - distance];
    }
    // A flag word read past the end after the last item is harmless; a byte is not.
    if (!r.ok && n < outSize) return false;
  }
  return true;
}

bool DecodeBitmapFont(std::span<const uint8_t> file, BitmapFont& font) {
  Reader r{file};
  auto sig = r.Take(kBvfSignature.size());
  if (!r.ok || !std::equal(sig.begin(), sig.end(), kBvfSignature.begin())) return false;
  const uint8_t l = r.Byte();
  r.Take(l);
  const uint8_t cw = r.Byte(), ch = r.Byte();
  r.Byte();
  if (!r.ok || cw == 0 || ch == 0 || cw > kMaxCell || ch > kMaxCell) return false;

  std::array<std::unique_ptr<GlyphBits>, 256> table;
  for (int code = 0; code < 256; ++code) {
    if (r.Byte() != code || !r.ok) return false;
    if (r.Byte() != 1) {
      if (!r.ok) return false;
      continue;
    }
    const uint16_t s = r.Word(), u = r.Word();
    auto data = r.Take(s);
    if (!r.ok || s > kMaxStoredGlyph || u > kGlyphBytes) return false;
    auto glyph = std::make_unique<GlyphBits>();
    glyph->fill(0);
    if (s == u) {
      std::copy(data.begin(), data.end(), glyph->begin());
    } else if (!UnpackGlyph(data, u, glyph->data())) {
      return false;
    }
    table[code] = std::move(glyph);
  }
  font.CellWidth = cw;
  font.CellHeight = ch;
  font.GlyphTable = std::move(table);
  return true;
}

bool LoadBitmapFont(std::string_view fileName) {
  g_font.FontLoaded = false;
  std::vector<uint8_t> file;
  // A font of 256 glyphs of at most 500 stored bytes each fits in 256 KB; the rest
  // of a larger file is not read.
  if (!platform::ReadDosFile(fileName, file, 256u << 10)) return false;
  if (platform::LargestFreeBlock() < 82000) {
    g_font.GlyphTable = {};
    return false;
  }
  if (!DecodeBitmapFont(file, g_font)) return false;
  g_font.FontLoaded = true;
  return true;
}

namespace {
// Composes the text into a 640 x 50 work area and calls plot(cx, row) for each set pixel,
// column by column from x to the final pen position.
template <typename Plot>
void ComposeText(int x, std::string_view text, Plot plot) {
  const BitmapFont& f = g_font;
  if (!f.FontLoaded || x + f.CellWidth > 639 || x < 0) return;
  static uint8_t work[640][kMaxCell];
  std::memset(work, 0, sizeof work);
  int pen = x;
  for (unsigned char c : text) {
    const GlyphBits* g = f.GlyphTable[c].get();
    if (c != ' ' && g) {
      for (int row = 0; row < f.CellHeight; ++row)
        for (int col = 0; col < f.CellWidth; ++col) {
          const int k = row * f.CellWidth + col;
          if (((*g)[k / 8] >> (k % 8)) & 1) work[pen + col][row] = 1;
        }
    }
    pen += f.CellWidth;
    if (pen + f.CellWidth > 639) break;
  }
  for (int cx = x; cx <= pen && cx < 640; ++cx)
    for (int row = 0; row < f.CellHeight; ++row)
      if (work[cx][row]) plot(cx, row);
}
}  // namespace

void DrawBitmapText(int16_t x, int16_t y, uint8_t colour, std::string_view text) {
  ComposeText(x, text, [&](int cx, int row) {
    FastPutPixel(static_cast<int16_t>(cx), static_cast<int16_t>(y + row), colour);
  });
}

void DrawBitmapText13(int16_t x, int16_t y, uint8_t colour, std::string_view text) {
  platform::Screen& s = platform::TheScreen();
  ComposeText(x, text, [&](int cx, int row) {
    const long at = static_cast<long>(y + row) * 320 + cx;
    if (at >= 0 && static_cast<size_t>(at) < s.pixels.size()) s.pixels[at] = colour;
  });
}

}  // namespace tvt

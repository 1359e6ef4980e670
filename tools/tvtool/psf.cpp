#include "tools/tvtool/psf.h"

#include <zlib.h>

#include <cstring>

#include "platform/mazovia.h"
#include "tools/tvtool/diag.h"

namespace tvtool {

bool Gunzip(std::span<const uint8_t> in, std::vector<uint8_t>& out, std::string* error) {
  out.clear();
  if (in.size() < 2 || in[0] != 0x1F || in[1] != 0x8B) {
    out.assign(in.begin(), in.end());
    return true;
  }
  constexpr size_t kLimit = 16u << 20;
  z_stream z;
  std::memset(&z, 0, sizeof z);
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
    if (error) *error = "cannot start zlib";
    return false;
  }
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = uInt(in.size());
  uint8_t buf[16384];
  int rc;
  do {
    z.next_out = buf;
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
  } while (rc != Z_STREAM_END && out.size() <= kLimit && (z.avail_in > 0 || z.avail_out == 0));
  inflateEnd(&z);
  if (rc != Z_STREAM_END) {
    if (error) *error = "broken gzip data";
    return false;
  }
  return true;
}

bool DecodePsf(std::span<const uint8_t> file, PsfFont& font, std::string* error) {
  std::vector<uint8_t> raw;
  if (!Gunzip(file, raw, error)) return false;
  auto fail = [&](std::string m) {
    if (error) *error = std::move(m);
    return false;
  };
  ByteReader r{raw};
  if (r.U8() != 0x36 || r.U8() != 0x04) return fail("not a PSF1 console font");
  unsigned mode = r.U8();
  int height = int(r.U8());
  if (r.failed || height == 0) return fail("broken PSF1 header");
  const int count = (mode & 1) ? 512 : 256;
  PsfFont f;
  f.height = height;
  for (int i = 0; i < count; ++i) {
    std::span<const uint8_t> g = r.Take(size_t(height));
    if (r.failed) return fail("the glyphs end early");
    f.glyphs.emplace_back(g.begin(), g.end());
  }
  if (mode & 2) {  // Unicode table: per glyph u16 values, 0xFFFE starts sequences, 0xFFFF ends
    for (int i = 0; i < count; ++i) {
      bool inSequence = false;
      for (;;) {
        unsigned u = r.U16();
        if (r.failed) return fail("the Unicode table ends early");
        if (u == 0xFFFF) break;
        if (u == 0xFFFE) inSequence = true;
        else if (!inSequence) f.glyphOf.emplace(char32_t(u), i);
      }
    }
  } else {
    for (int i = 0; i < 256; ++i) f.glyphOf.emplace(char32_t(i), i);
  }
  font = std::move(f);
  return true;
}

BvfFont BitmapFontFromPsf(const PsfFont& psf, const std::string& description) {
  BvfFont font;
  font.description = description;
  font.cellWidth = 8;
  font.cellHeight = psf.height;
  for (int code = 0; code < 256; ++code) {
    char32_t u = code < 0x80 ? char32_t(code) : mazovia::kHighHalf[code - 0x80];
    if (u < 0x20 || u == 0x7F) continue;  // control codes have no picture
    auto it = psf.glyphOf.find(u);
    if (it == psf.glyphOf.end()) continue;
    std::vector<uint8_t> bits(GlyphBytes(8, psf.height));
    const std::vector<uint8_t>& rows = psf.glyphs[size_t(it->second)];
    // Rows keep their byte; the bit order turns round (leftmost pixel = least significant).
    for (int y = 0; y < psf.height; ++y) {
      uint8_t v = rows[size_t(y)], rev = 0;
      for (int k = 0; k < 8; ++k)
        if (v & (0x80u >> k)) rev = uint8_t(rev | 1u << k);
      bits[size_t(y)] = rev;
    }
    font.glyphs[code] = std::move(bits);
  }
  return font;
}

}  // namespace tvtool

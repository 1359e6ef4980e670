/*
 * Converts a bitmap font between a binary file, a BvfFont in memory and a text form drawn with '#'
 * and '.'. DecodeBvf checks the file and unpacks its glyphs through UnpackGlyph, and FormatBvf
 * prints the result; ParseBvfText reads such text back, and EncodeBvf writes the file, trying
 * PackGlyph on each glyph present. The two directions must agree on two things: the pixel
 * numbering that GlyphPixel and the row parser share, and the exact place of flag words in the
 * packed stream, which FlagStream writes and UnpackGlyph reads.
 */
#include "tools/tvtool/bvf.h"

#include <algorithm>
#include <cstdio>

#include "platform/mazovia.h"
#include "tools/tvtool/diag.h"

namespace tvtool {

// Rows are not padded to whole bytes; just the glyph's end is rounded up. A 9x15 cell has 135 bits
// and needs 17 bytes, and a 50x50 cell has 2500 bits and needs 313, which is kGlyphSlotBytes.
size_t GlyphBytes(int cellWidth, int cellHeight) {
  return (size_t(cellWidth) * cellHeight + 7) / 8;
}

// With a 9 pixel wide cell, x = 2 in row y = 1 is bit 11, so byte 1, bit 3. A pixel beyond the
// stored bytes reads as blank, which matters because DecodeBvf accepts a glyph whose size differs
// from GlyphBytes of the cell.
bool GlyphPixel(std::span<const uint8_t> glyph, int cellWidth, int x, int y) {
  size_t k = size_t(y) * cellWidth + x;
  return k / 8 < glyph.size() && (glyph[k / 8] >> (k % 8) & 1);
}

namespace {

// Writes flag bits and item bytes in the order the reader takes them.
struct FlagStream {
  // Starts with an empty flag word, since the reader fetches one before the first item.
  std::vector<uint8_t> out{0, 0};
  size_t word = 0;  // position of the flag word being filled
  int used = 0;

  void Bit(unsigned b) {
    // Flags fill the word from bit 15 down, and the word is stored low byte first, so the first
    // eight go into the byte at word + 1. Flag number 9, counted from 0, lands in bit 6 of the low
    // byte.
    if (b) out[word + (used < 8 ? 1 : 0)] |= uint8_t(1u << (7 - used % 8));
    if (++used == 16) {
      // The reader fetches the next word right away, before this item's byte.
      word = out.size();
      out.push_back(0);
      out.push_back(0);
      used = 0;
    }
  }
  void Byte(uint8_t b) { out.push_back(b); }
};

// A literal costs one flag bit and a byte, a copy four flag bits and a byte. A copy of two bytes
// already pays, at 12 bits against 18.
constexpr int kLiteralBits = 9;
constexpr int kCopyBits = 12;
constexpr int kMinCopy = 2;
constexpr int kMaxCopy = 9;
constexpr size_t kMaxDistance = 256;

}  // namespace

// Finds the cheapest way to reach each position from the start, then walks back from the end to
// collect the chosen items. Five equal bytes b cost 9 + 12 = 21 bits: a literal, then a copy of 4
// from distance 1. The flags are 0 1 010, so the output is 00 50 b FF. Empty input gives a lone
// zero flag word.
std::vector<uint8_t> PackGlyph(std::span<const uint8_t> data) {
  const size_t n = data.size();
  // cost[i]: fewest bits to produce the first i bytes; choice[i]: the item ending at i
  // (length 1 = literal, else a copy from `from[i]` bytes back).
  std::vector<int> cost(n + 1, 1 << 30), length(n + 1, 0), back(n + 1, 0);
  cost[0] = 0;
  for (size_t i = 0; i < n; ++i) {
    // A literal is possible at every position, so no position stays at the 1 << 30 start value and
    // each length is at least 1. The walk back below relies on that to reach 0.
    if (cost[i] + kLiteralBits < cost[i + 1]) {
      cost[i + 1] = cost[i] + kLiteralBits;
      length[i + 1] = 1;
    }
    // Limiting the distance to i keeps a copy from starting before the first byte, which
    // UnpackGlyph would reject. Because the comparisons of cost are strict, the nearest of several
    // equally cheap sources is kept.
    for (size_t dist = 1; dist <= std::min(i, kMaxDistance); ++dist) {
      if (data[i] != data[i - dist]) continue;
      for (int len = kMinCopy; len <= kMaxCopy && i + len <= n; ++len) {
        // Overlapping copies repeat the bytes just produced, like the reader does.
        if (data[i + len - 1] != data[i + len - 1 - dist]) break;
        if (cost[i] + kCopyBits < cost[i + len]) {
          cost[i + len] = cost[i] + kCopyBits;
          length[i + len] = len;
          back[i + len] = int(dist);
        }
      }
    }
  }
  std::vector<std::pair<int, int>> items;  // (length, distance), in reverse
  for (size_t i = n; i > 0; i -= size_t(length[i])) items.push_back({length[i], back[i]});
  std::reverse(items.begin(), items.end());
  FlagStream s;
  size_t pos = 0;
  for (auto [len, dist] : items) {
    if (len == 1) {
      s.Bit(0);
      s.Byte(data[pos]);
    } else {
      unsigned code = unsigned(len - kMinCopy);
      s.Bit(1);
      s.Bit(code >> 2 & 1);
      s.Bit(code >> 1 & 1);
      s.Bit(code & 1);
      // Distances 1..256 become 255..0, so the largest one still fits a byte.
      s.Byte(uint8_t(kMaxDistance - size_t(dist)));
    }
    pos += size_t(len);
  }
  return s.out;
}

// Input left over once `size` bytes are out is ignored. After a failure `out` may hold part of the
// glyph, so the caller must go by the return value.
bool UnpackGlyph(std::span<const uint8_t> packed, size_t size, std::vector<uint8_t>& out) {
  out.clear();
  ByteReader r{packed};
  if (!r.Has(2)) return size == 0;
  unsigned flags = r.U16();
  int left = 16;
  // The next flag word is read as soon as the 16th bit of a word has been taken. Every
  // item ends with a byte, so a stream that cannot supply that word is cut short.
  bool flagsMissing = false;
  auto bit = [&](unsigned& b) {
    // The last bit of a word is refused together with the missing next word, so the item it
    // belongs to fails at once.
    if (flagsMissing) return false;
    b = flags >> 15 & 1;
    flags = (flags << 1) & 0xFFFF;
    if (--left == 0) {
      if (r.Has(2)) flags = r.U16(); else flagsMissing = true;
      left = 16;
    }
    return !flagsMissing;
  };
  while (out.size() < size) {
    unsigned kind;
    if (!bit(kind)) return false;
    if (kind == 0) {
      if (!r.Has(1)) return false;
      out.push_back(uint8_t(r.U8()));
      continue;
    }
    unsigned b2, b1, b0;
    if (!bit(b2) || !bit(b1) || !bit(b0) || !r.Has(1)) return false;
    size_t len = 4 * b2 + 2 * b1 + b0 + kMinCopy;
    size_t dist = kMaxDistance - r.U8();
    // Also catches a copy as the very first item, when there is nothing to copy from.
    if (dist > out.size()) return false;  // reaches before the start of the glyph
    // The source index is worked out again from the growing size, so it moves along with the
    // output. With distance 1 the last byte is repeated len times.
    for (size_t k = 0; k < len; ++k) out.push_back(out[out.size() - dist]);
  }
  out.resize(size);  // a copy may run past the end; the extra bytes are dropped
  return true;
}

std::vector<uint8_t> EncodeBvf(const BvfFont& font) {
  ByteWriter w;
  w.Text(kBvfSignature);
  std::string_view d = font.description;
  // The length is stored in one byte, so a longer description is cut here.
  if (d.size() > 255) d = d.substr(0, 255);
  w.U8(unsigned(d.size()));
  w.Text(d);
  w.U8(unsigned(font.cellWidth));
  w.U8(unsigned(font.cellHeight));
  w.U8(font.spare);
  for (int code = 0; code < 256; ++code) {
    w.U8(unsigned(code));
    const auto& g = font.glyphs[code];
    if (!g) {
      w.U8(0);
      continue;
    }
    w.U8(1);
    std::vector<uint8_t> packed = PackGlyph(*g);
    // Must stay strict: a packed form as long as the plain one would have S = U, and the reader
    // would take it for plain bits.
    const bool usePacked = packed.size() < g->size();
    const std::vector<uint8_t>& stored = usePacked ? packed : *g;
    w.U16(unsigned(stored.size()));
    w.U16(unsigned(g->size()));
    w.Bytes(stored);
  }
  return w.bytes;
}

// Builds a separate font and moves it into `font` at the very end, so a failed read leaves the
// caller's font as it was. Errors inside an entry give the offset where that entry starts.
bool DecodeBvf(std::span<const uint8_t> file, BvfFont& font, std::string* error) {
  auto fail = [&](size_t offset, std::string m) {
    if (error) *error = "offset " + std::to_string(offset) + ": " + m;
    return false;
  };
  ByteReader r{file};
  std::span<const uint8_t> sig = r.Take(kBvfSignature.size());
  if (r.failed || !std::equal(sig.begin(), sig.end(), kBvfSignature.begin()))
    return fail(0, "not a bitmap font file (wrong signature)");
  BvfFont f;
  unsigned len = r.U8();
  std::span<const uint8_t> d = r.Take(len);
  f.description.assign(d.begin(), d.end());
  f.cellWidth = int(r.U8());
  f.cellHeight = int(r.U8());
  f.spare = uint8_t(r.U8());
  if (r.failed) return fail(r.pos, "the header ends early");
  // The reported offset is that of the width byte: 21 signature bytes, the length byte, then the
  // description.
  if (f.cellWidth < 1 || f.cellWidth > kMaxCell || f.cellHeight < 1 || f.cellHeight > kMaxCell)
    return fail(22 + len, "cell " + std::to_string(f.cellWidth) + "x" +
                              std::to_string(f.cellHeight) + " is outside 1..50");
  for (int code = 0; code < 256; ++code) {
    size_t at = r.pos;
    unsigned c = r.U8();
    unsigned present = r.U8();
    if (r.failed) return fail(at, "the file ends before glyph entry " + std::to_string(code));
    // Entries must come in code order 0..255. A wrong code shows that the reading has lost its
    // place, for example after a bad size.
    if (c != unsigned(code))
      return fail(at, "glyph entry " + std::to_string(code) + " carries code " + std::to_string(c));
    // Such an entry has no size fields or data, so the next one follows directly.
    if (present != 1) continue;
    size_t s = r.U16(), u = r.U16();
    std::span<const uint8_t> data = r.Take(s);
    if (r.failed) return fail(at, "glyph " + std::to_string(code) + " ends early");
    if (s > kMaxStoredBytes || u > kGlyphSlotBytes)
      return fail(at, "glyph " + std::to_string(code) + " sizes S=" + std::to_string(s) +
                          " U=" + std::to_string(u) + " are over 500/313");
    std::vector<uint8_t> bits;
    // Any difference between S and U means packed, even an S larger than U.
    if (s == u) {
      bits.assign(data.begin(), data.end());
    } else if (!UnpackGlyph(data, u, bits)) {
      return fail(at, "glyph " + std::to_string(code) + ": broken packed data");
    }
    f.glyphs[code] = std::move(bits);
    f.storedSize[size_t(code)] = uint16_t(s);
  }
  font = std::move(f);
  return true;
}

std::string FormatBvf(const BvfFont& font) {
  std::string s = "; bitmap font\n";
  s += "description " + mazovia::FromMazovia(font.description) + "\n";
  s += "cell " + std::to_string(font.cellWidth) + " " + std::to_string(font.cellHeight) + "\n";
  if (font.spare != 0) s += "spare " + std::to_string(font.spare) + "\n";
  for (int code = 0; code < 256; ++code) {
    const auto& g = font.glyphs[code];
    if (!g) continue;
    char head[32];
    std::snprintf(head, sizeof head, "\nglyph 0x%02X", code);
    s += head;
    // Control codes, the space, 0x7F and 0xFF get no character after the code. The character is
    // there for people; ParseBvfText reads the code and skips the rest of the line.
    if (code > 0x20 && code != 0x7F && code != 0xFF) {
      std::string shown = mazovia::FromMazovia(std::string(1, char(code)));
      s += " " + shown;
    }
    // A stored size of 0 means the font did not come from DecodeBvf, or the glyph is empty, so
    // there is nothing to report.
    if (font.storedSize[size_t(code)] != 0 && font.storedSize[size_t(code)] != g->size())
      s += "  ; packed into " + std::to_string(font.storedSize[size_t(code)]) + " of " +
           std::to_string(g->size()) + " bytes";
    s += "\n";
    for (int y = 0; y < font.cellHeight; ++y) {
      for (int x = 0; x < font.cellWidth; ++x) s += GlyphPixel(*g, font.cellWidth, x, y) ? '#' : '.';
      s += '\n';
    }
  }
  return s;
}

namespace {
bool ParseInt(std::string_view s, int lo, int hi, int& out) {
  // Six digits at most keep the sum below 1000000, so it cannot overflow before the range check.
  // Signs and spaces are refused as non-digits.
  if (s.empty() || s.size() > 6) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

// Works line by line, with `code` telling whether a glyph is open and `row` how many of its rows
// have come. The font is reset first and filled directly, so after an error it holds whatever was
// read until then.
bool ParseBvfText(std::string_view text, Diag& diag, BvfFont& font) {
  font = BvfFont{};
  bool haveCell = false;
  int code = -1;  // the glyph whose rows are being read
  int row = 0;
  int glyphLine = 0;
  std::vector<uint8_t> bits;
  // Closes the open glyph, if there is one, and stores its bits. A wrong row count is reported at
  // the next glyph line, or at the glyph's own line when the text ends and lineNo is 0.
  auto finishGlyph = [&](int lineNo) {
    if (code < 0) return true;
    if (row != font.cellHeight) {
      diag.Error(lineNo ? lineNo : glyphLine, "glyph " + std::to_string(code) + " has " +
                                                  std::to_string(row) + " rows, not " +
                                                  std::to_string(font.cellHeight));
      return false;
    }
    font.glyphs[size_t(code)] = bits;
    code = -1;
    return true;
  };
  int lineNo = 0;
  std::vector<std::string_view> lines = SplitLines(text);
  for (std::string_view line : lines) {
    ++lineNo;
    // Rows are tested before keywords. Once the glyph has all its rows, one more falls through and
    // ends as an unknown line.
    if (code >= 0 && row < font.cellHeight && !line.empty() && (line[0] == '#' || line[0] == '.')) {
      if (int(line.size()) != font.cellWidth) {
        diag.Error(lineNo, "a glyph row has " + std::to_string(font.cellWidth) +
                               " characters, not " + std::to_string(line.size()));
        return false;
      }
      for (int x = 0; x < font.cellWidth; ++x) {
        if (line[size_t(x)] == '#') {
          size_t k = size_t(row) * size_t(font.cellWidth) + size_t(x);
          bits[k / 8] = uint8_t(bits[k / 8] | 1u << (k % 8));
        } else if (line[size_t(x)] != '.') {
          diag.Error(lineNo, std::string("'") + line[size_t(x)] + "' is neither '#' nor '.'");
          return false;
        }
      }
      ++row;
      continue;
    }
    // Blank and comment lines may also stand between the rows of a glyph.
    if (line.empty() || line[0] == ';') continue;
    std::string_view word = line.substr(0, line.find(' '));
    std::string_view rest = word.size() < line.size() ? line.substr(word.size() + 1) : "";
    if (word == "description") {
      size_t bad = 0;
      if (!mazovia::FitsMazovia(rest, &bad)) {
        diag.Error(lineNo, "the description has a character outside Mazovia");
        return false;
      }
      font.description = mazovia::ToMazovia(rest);
      // Measured after conversion, because the limit counts Mazovia bytes and the UTF-8 text can
      // be longer.
      if (font.description.size() > 255) {
        diag.Error(lineNo, "the description is longer than 255 bytes");
        return false;
      }
    } else if (word == "cell" || word == "spare") {
      // Changing the cell later would no longer fit the glyphs already read. A spare line may be
      // repeated, and the last one counts.
      if (haveCell && word == "cell") {
        diag.Error(lineNo, "a second cell line");
        return false;
      }
      int w = 0, h = 0;
      size_t sp = rest.find(' ');
      // A third number after cell fails too: in "8 16 2" the height text is "16 2", and ParseInt
      // refuses the space.
      if (word == "cell" ? !(sp != std::string_view::npos &&
                             ParseInt(rest.substr(0, sp), 1, kMaxCell, w) &&
                             ParseInt(rest.substr(sp + 1), 1, kMaxCell, h))
                         : !ParseInt(rest, 0, 255, w)) {
        diag.Error(lineNo, word == "cell" ? "cell takes a width and a height of 1..50"
                                          : "spare takes a number 0..255");
        return false;
      }
      if (word == "spare") {
        font.spare = uint8_t(w);
        continue;
      }
      font.cellWidth = w;
      font.cellHeight = h;
      haveCell = true;
    } else if (word == "glyph") {
      // The previous glyph has to be stored before `code`, `row` and `bits` are reused, and before
      // the duplicate test, which looks at stored glyphs.
      if (!finishGlyph(lineNo)) return false;
      if (!haveCell) {
        diag.Error(lineNo, "the cell line must come before the glyphs");
        return false;
      }
      std::string_view num = rest.substr(0, rest.find(' '));
      int v = -1;
      // Exactly two hex digits are needed, so 0x4 and 65 are both errors.
      if (num.size() == 4 && num[0] == '0' && (num[1] == 'x' || num[1] == 'X')) {
        auto hex = [](char c) {
          return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        if (hex(num[2]) >= 0 && hex(num[3]) >= 0) v = hex(num[2]) * 16 + hex(num[3]);
      }
      if (v < 0) {
        diag.Error(lineNo, "glyph takes a code 0x00..0xFF");
        return false;
      }
      if (font.glyphs[size_t(v)]) {
        diag.Error(lineNo, "glyph " + std::string(num) + " again");
        return false;
      }
      code = v;
      row = 0;
      glyphLine = lineNo;
      bits.assign(GlyphBytes(font.cellWidth, font.cellHeight), 0);
    } else {
      diag.Error(lineNo, "unknown line '" + std::string(word) + "'");
      return false;
    }
  }
  // No glyph line follows the last glyph, so it is closed here.
  if (!finishGlyph(0)) return false;
  if (!haveCell) {
    diag.Error(lineNo, "no cell line");
    return false;
  }
  return true;
}

}  // namespace tvtool

// PCX header checks, the run-length row decoder and the copy of rows to the screen.
#include "pcxshow/pcx.h"

#include <algorithm>
#include <array>

namespace pcx {

using platform::VideoMode;

namespace {

int Word(std::span<const uint8_t> b, size_t at) { return b[at] | b[at + 1] << 8; }

struct Variant {
  uint8_t planes, bits;
  VideoMode mode;  // for 4 planes: the mode of pictures of at least 351 rows
  int lastRow;
};
constexpr Variant kVariants[] = {
    {4, 1, VideoMode::Vga640x480x16, 479},
    {1, 1, VideoMode::Cga640x200x2, 199},
    {1, 2, VideoMode::Cga320x200x4, 199},
    {1, 8, VideoMode::Mcga320x200x256, 199},
};

// A component reduced to one of the 64 colours of the 16-colour adapter: its two top
// bits become the primary (value 2/3) and secondary (1/3) bit of EGA colour rgbRGB.
uint8_t EgaBits(uint8_t v, int primaryBit, int secondaryBit) {
  return static_cast<uint8_t>((v >> 7 & 1) << primaryBit | (v >> 6 & 1) << secondaryBit);
}

}  // namespace

bool ParseHeader(std::span<const uint8_t> b, Header& h) {
  if (b.size() < kHeaderSize) return false;
  h.manufacturer = b[0];
  h.version = b[1];
  h.encoding = b[2];
  h.bitsPerPixel = b[3];
  h.xMin = Word(b, 4);
  h.yMin = Word(b, 6);
  h.xMax = Word(b, 8);
  h.yMax = Word(b, 10);
  std::copy_n(b.begin() + 16, 48, h.palette16.begin());
  h.planes = b[65];
  h.bytesPerLine = Word(b, 66);
  return true;
}

Status ReadPicture(std::span<const uint8_t> b, Picture& pic) {
  pic = Picture{};
  Header& h = pic.header;
  if (!ParseHeader(b, h)) return Status::ReadError;
  if (h.manufacturer != 10 || h.encoding != 1) return Status::NotPcx;
  const Variant* v = nullptr;
  for (const Variant& c : kVariants)
    if (c.planes == h.planes && c.bits == h.bitsPerPixel) v = &c;
  if (!v) return Status::WrongFormat;
  // Empty or reversed sizes, and rows that would not fit the row buffer with a run's
  // overflow, are outside what the viewer shows.
  if (h.xMax < h.xMin || h.yMax < h.yMin || h.bytesPerLine == 0 ||
      static_cast<size_t>(h.planes) * h.bytesPerLine + kLongestRun > kRowBufferSize)
    return Status::WrongFormat;
  pic.mode = v->mode;
  pic.lastScreenRow = v->lastRow;
  if (h.planes == 4 && h.yMax - h.yMin <= 349) {
    pic.mode = VideoMode::Ega640x350x16;
    pic.lastScreenRow = 349;
  }
  // The end palette: marker 12 at 769 bytes before the end. A file too short to hold
  // one, or without the marker, keeps the standard colours.
  if (h.version == 5 && pic.mode == VideoMode::Mcga320x200x256 &&
      b.size() >= kHeaderSize + 769 && b[b.size() - 769] == 12) {
    pic.hasEndPalette = true;
    std::copy_n(b.end() - 768, 768, pic.endPalette.begin());
  }
  return Status::Ok;
}

RowDecoder::RowDecoder(std::span<const uint8_t> bytes, const Header& h)
    : bytes_(bytes),
      rowBytes_(std::min(static_cast<size_t>(h.planes) * h.bytesPerLine,
                         kRowBufferSize - kLongestRun)) {}

bool RowDecoder::Next() {
  if (ended_) {
    std::fill(row_.begin(), row_.end(), 0);
    return false;
  }
  // A run that went past the end of the last row starts this one.
  size_t pos = std::min(carry_, row_.size());
  std::fill_n(row_.begin(), pos, carryValue_);
  while (pos < rowBytes_) {
    if (pos_ >= bytes_.size()) break;
    const uint8_t b = bytes_[pos_++];
    if (b < 0xC0) {
      row_[pos++] = b;
      continue;
    }
    if (pos_ >= bytes_.size()) break;
    const uint8_t value = bytes_[pos_++];
    const size_t count = b & 0x3F;  // 0xC0: a value byte that writes nothing
    std::fill_n(row_.begin() + pos, count, value);  // pos < rowBytes_: fits the buffer
    pos += count;
    carryValue_ = value;
  }
  if (pos < rowBytes_) {
    ended_ = true;
    std::fill(row_.begin() + pos, row_.end(), 0);
    return false;
  }
  carry_ = pos - rowBytes_;
  return true;
}

void ApplyPalette(const Picture& pic, platform::Screen& s) {
  const Header& h = pic.header;
  if (h.version != 5) return;
  switch (pic.mode) {
    case VideoMode::Mcga320x200x256:
      if (!pic.hasEndPalette) return;
      for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) s.dac[i][c] = pic.endPalette[3 * i + c] >> 2;
      return;
    case VideoMode::Vga640x480x16:
      for (int i = 0; i < 16; ++i) {
        s.palette[i] = static_cast<uint8_t>(i);
        for (int c = 0; c < 3; ++c) s.dac[i][c] = h.palette16[3 * i + c] >> 2;
      }
      return;
    default:  // 640x350, 640x200 and 320x200x4: EGA colours through the registers
      for (int i = 0; i < 16; ++i) {
        const uint8_t* rgb = &h.palette16[3 * i];
        s.palette[i] = EgaBits(rgb[0], 2, 5) | EgaBits(rgb[1], 1, 4) | EgaBits(rgb[2], 0, 3);
      }
      return;
  }
}

namespace {
// A byte of one plane spread over eight pixels: pixel j (leftmost first, byte j of the
// little-endian word) gets bit 7 - j.
constexpr std::array<uint64_t, 256> MakeSpread() {
  std::array<uint64_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    for (int j = 0; j < 8; ++j) t[b] |= static_cast<uint64_t>((b >> (7 - j)) & 1) << (8 * j);
  return t;
}
constexpr std::array<uint64_t, 256> kSpread = MakeSpread();
}  // namespace

void DrawRow(const Picture& pic, const uint8_t* row, int y, platform::Screen& s) {
  const Header& h = pic.header;
  if (y < 0 || y >= s.height) return;
  uint8_t* out = &s.pixels[static_cast<size_t>(y) * s.width];
  const int w = h.xMax - h.xMin + 1;
  if (pic.mode == VideoMode::Mcga320x200x256) {
    std::copy_n(row, std::min({w, 320, s.width}), out);
    return;
  }
  // q pixels a byte, `bits` bits a pixel, most significant first.
  const int bits = h.bitsPerPixel;
  const int q = 8 / bits;
  int bytes = (w + q - 1) / q;
  uint8_t lastMask = 0xFF;
  // A row of 80 bytes or more of the four-plane picture is taken whole; a one-plane row
  // only beyond 80 bytes, so one of exactly 80 (633..639 pixels of two colours, 317..319
  // of four) still has its padding bits cleared.
  const bool whole = h.planes == 1 ? bytes > 80 : bytes >= 80;
  if (whole) {
    bytes = 80;
  } else if (w % q != 0) {
    lastMask = static_cast<uint8_t>(0xFF << (8 - (w % q) * bits));
  }
  const int planes = h.planes;
  const int n = std::min(bytes * q, s.width);
  if (bits == 1) {  // planar: eight pixels a byte column, one table look-up a plane
    for (int k = 0; k * 8 < n; ++k) {
      uint64_t v = 0;
      for (int p = 0; p < planes; ++p) {
        uint8_t b = row[static_cast<size_t>(p) * h.bytesPerLine + k];
        if (k == bytes - 1) b &= lastMask;
        v |= kSpread[b] << p;
      }
      uint8_t px[8];
      for (int j = 0; j < 8; ++j) px[j] = static_cast<uint8_t>(v >> (8 * j));
      std::copy_n(px, std::min(8, n - k * 8), out + k * 8);
    }
    return;
  }
  for (int x = 0; x < n; ++x) {
    const int k = x / q;
    const int shift = 8 - bits * (x % q + 1);
    uint8_t colour = 0;
    for (int p = 0; p < planes; ++p) {
      uint8_t b = row[static_cast<size_t>(p) * h.bytesPerLine + k];
      if (k == bytes - 1) b &= lastMask;
      colour |= static_cast<uint8_t>(((b >> shift) & ((1 << bits) - 1)) << p);
    }
    out[x] = colour;
  }
}

void DrawPicture(std::span<const uint8_t> bytes, const Picture& pic, platform::Screen& s) {
  ApplyPalette(pic, s);
  const Header& h = pic.header;
  const int last = std::min(h.yMax, h.yMin + pic.lastScreenRow);
  RowDecoder rows(bytes, h);
  for (int y = h.yMin; y <= last; ++y) {
    const bool more = rows.Next();
    DrawRow(pic, rows.row(), y, s);
    if (!more) break;
  }
}

}  // namespace pcx

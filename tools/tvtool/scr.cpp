#include "tools/tvtool/scr.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "tools/tvtool/diag.h"

namespace tvtool {

namespace {

constexpr size_t kStored = kScrPictureBytes;  // pixels the file holds

uint8_t To8(uint8_t v6) { return uint8_t((v6 << 2) | (v6 >> 4)); }
uint8_t To6(int v8) { return uint8_t((v8 * 63 + 127) / 255); }

struct Colour6 {
  int r, g, b;
};

long Distance(const Colour6& a, const Rgb& b) {
  const long dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// Median cut over the 6-bit colours of the picture, weighted by their pixel counts.
std::vector<Rgb> MedianCut(const std::map<uint32_t, size_t>& histogram, size_t wanted) {
  struct Entry {
    uint8_t c[3];
    size_t n;
  };
  std::vector<Entry> all;
  for (auto [key, n] : histogram)
    all.push_back({{uint8_t(key >> 12), uint8_t((key >> 6) & 63), uint8_t(key & 63)}, n});
  struct Box {
    size_t from, to;  // [from, to) in `all`
  };
  std::vector<Box> boxes = {{0, all.size()}};
  auto range = [&](const Box& b, int& channel) {
    int best = -1;
    for (int ch = 0; ch < 3; ++ch) {
      uint8_t lo = 63, hi = 0;
      for (size_t i = b.from; i < b.to; ++i) {
        lo = std::min(lo, all[i].c[ch]);
        hi = std::max(hi, all[i].c[ch]);
      }
      if (hi - lo > best) {
        best = hi - lo;
        channel = ch;
      }
    }
    return best;
  };
  while (boxes.size() < wanted) {
    size_t pick = boxes.size();
    int widest = 0, channel = 0;
    for (size_t k = 0; k < boxes.size(); ++k) {
      int ch = 0;
      const int r = boxes[k].to - boxes[k].from > 1 ? range(boxes[k], ch) : 0;
      if (r > widest) {
        widest = r;
        pick = k;
        channel = ch;
      }
    }
    if (pick == boxes.size()) break;  // every box holds one colour
    Box b = boxes[pick];
    std::sort(all.begin() + ptrdiff_t(b.from), all.begin() + ptrdiff_t(b.to),
              [&](const Entry& x, const Entry& y) { return x.c[channel] < y.c[channel]; });
    size_t total = 0, half = 0;
    for (size_t i = b.from; i < b.to; ++i) total += all[i].n;
    size_t cut = b.from + 1;
    for (size_t i = b.from; i < b.to - 1; ++i) {
      half += all[i].n;
      cut = i + 1;
      if (half * 2 >= total) break;
    }
    boxes[pick] = {b.from, cut};
    boxes.push_back({cut, b.to});
  }
  std::vector<Rgb> palette;
  for (const Box& b : boxes) {
    double s[3] = {0, 0, 0};
    size_t n = 0;
    for (size_t i = b.from; i < b.to; ++i) {
      for (int ch = 0; ch < 3; ++ch) s[ch] += double(all[i].c[ch]) * double(all[i].n);
      n += all[i].n;
    }
    if (n == 0) n = 1;
    palette.push_back({uint8_t(s[0] / n + 0.5), uint8_t(s[1] / n + 0.5), uint8_t(s[2] / n + 0.5)});
  }
  return palette;
}

void Reduce(const RgbImage& rgb, bool dither, IntroPicture& out) {
  const size_t n = size_t(rgb.width) * rgb.height;
  std::vector<Colour6> px(n);
  std::map<uint32_t, size_t> histogram;
  for (size_t i = 0; i < n; ++i) {
    px[i] = {To6(rgb.pixels[i].r), To6(rgb.pixels[i].g), To6(rgb.pixels[i].b)};
    if (i < kStored) ++histogram[uint32_t(px[i].r << 12 | px[i].g << 6 | px[i].b)];
  }
  std::vector<Rgb> palette;
  if (histogram.size() <= 256) {
    for (auto [key, count] : histogram)
      palette.push_back({uint8_t(key >> 12), uint8_t((key >> 6) & 63), uint8_t(key & 63)});
    dither = false;  // every colour is exact
  } else {
    palette = MedianCut(histogram, 256);
  }
  out = {};
  std::copy(palette.begin(), palette.end(), out.palette.begin());
  std::map<uint32_t, uint8_t> cache;
  auto nearest = [&](const Colour6& c) {
    const Colour6 k{std::clamp(c.r, 0, 63), std::clamp(c.g, 0, 63), std::clamp(c.b, 0, 63)};
    const uint32_t key = uint32_t(k.r << 12 | k.g << 6 | k.b);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    uint8_t best = 0;
    long bestD = -1;
    for (size_t i = 0; i < palette.size(); ++i)
      if (long d = Distance(k, palette[i]); bestD < 0 || d < bestD) {
        bestD = d;
        best = uint8_t(i);
      }
    cache[key] = best;
    return best;
  };
  for (size_t i = 0; i < kStored && i < n; ++i) {
    const uint8_t index = nearest(px[i]);
    out.pixels[i] = index;
    if (!dither) continue;
    const Rgb& p = palette[index];
    const int e[3] = {px[i].r - p.r, px[i].g - p.g, px[i].b - p.b};
    const int x = int(i % kIntroWidth);
    auto spread = [&](size_t j, int w) {
      if (j >= n) return;
      px[j].r += e[0] * w / 16;
      px[j].g += e[1] * w / 16;
      px[j].b += e[2] * w / 16;
    };
    if (x + 1 < kIntroWidth) spread(i + 1, 7);
    if (x > 0) spread(i + kIntroWidth - 1, 3);
    spread(i + kIntroWidth, 5);
    if (x + 1 < kIntroWidth) spread(i + kIntroWidth + 1, 1);
  }
}

}  // namespace

bool IntroPicture::operator==(const IntroPicture& o) const {
  for (size_t i = 0; i < palette.size(); ++i)
    if (palette[i].r != o.palette[i].r || palette[i].g != o.palette[i].g ||
        palette[i].b != o.palette[i].b)
      return false;
  return pixels == o.pixels;
}

std::vector<uint8_t> EncodeScr(const IntroPicture& picture) {
  std::vector<uint8_t> out;
  out.reserve(kScrFileBytes);
  for (const Rgb& c : picture.palette) {
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
  }
  out.insert(out.end(), picture.pixels.begin(), picture.pixels.begin() + ptrdiff_t(kStored));
  return out;
}

bool DecodeScr(std::span<const uint8_t> file, IntroPicture& picture, std::string* why) {
  picture = {};
  if (file.size() != kScrFileBytes) {
    if (why) *why = "an intro picture has " + std::to_string(kScrFileBytes) + " bytes, not " +
                    std::to_string(file.size());
    return false;
  }
  for (size_t i = 0; i < 256; ++i) {
    const uint8_t* c = &file[i * 3];
    if (c[0] > 63 || c[1] > 63 || c[2] > 63) {
      if (why) *why = "palette entry " + std::to_string(i) + " has a value above 63";
      return false;
    }
    picture.palette[i] = {c[0], c[1], c[2]};
  }
  std::copy(file.begin() + kScrPaletteBytes, file.end(), picture.pixels.begin());
  return true;
}

bool IntroFromPng(std::span<const uint8_t> bytes, bool dither, IntroPicture& picture,
                  std::string* why) {
  picture = {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    if (why) *why = std::string("not a readable PNG: ") + png.message;
    return false;
  }
  if (png.width != kIntroWidth || png.height != kIntroHeight) {
    if (why) *why = "the picture is " + std::to_string(png.width) + "x" +
                    std::to_string(png.height) + ", not 320x200";
    png_image_free(&png);
    return false;
  }
  if ((png.format & PNG_FORMAT_FLAG_COLORMAP) && !(png.format & PNG_FORMAT_FLAG_ALPHA)) {
    // A palette PNG: its palette is kept when every colour is a 6-bit value.
    png.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<uint8_t> index(PNG_IMAGE_SIZE(png));
    std::vector<uint8_t> map(PNG_IMAGE_COLORMAP_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, index.data(), 0, map.data())) {
      if (why) *why = std::string("broken PNG: ") + png.message;
      png_image_free(&png);
      return false;
    }
    const size_t entries = std::min<size_t>(png.colormap_entries, 256);
    bool exact = true;
    for (size_t i = 0; i < entries * 3; ++i) exact &= To8(To6(map[i])) == map[i];
    if (exact) {
      for (size_t i = 0; i < entries; ++i)
        picture.palette[i] = {To6(map[i * 3]), To6(map[i * 3 + 1]), To6(map[i * 3 + 2])};
      std::copy(index.begin(), index.end(), picture.pixels.begin());
      return true;
    }
  } else {
    png_image_free(&png);
  }
  RgbImage rgb;
  if (!DecodePng(bytes, rgb, why)) return false;
  Reduce(rgb, dither, picture);
  return true;
}

std::vector<uint8_t> IntroToPng(const IntroPicture& picture) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = kIntroWidth;
  png.height = kIntroHeight;
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 256;
  uint8_t map[256 * 3];
  for (size_t i = 0; i < 256; ++i) {
    map[i * 3] = To8(picture.palette[i].r);
    map[i * 3 + 1] = To8(picture.palette[i].g);
    map[i * 3 + 2] = To8(picture.palette[i].b);
  }
  std::vector<uint8_t> pixels = picture.pixels;
  std::fill(pixels.begin() + ptrdiff_t(kStored), pixels.end(), 0);  // what the screen shows
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, map)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, map)) return {};
  out.resize(size);
  return out;
}

int ScrBuild(const std::string& pngPath, const std::string& output, bool dither) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(pngPath, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", pngPath.c_str());
    return 1;
  }
  IntroPicture picture;
  std::string why;
  if (!IntroFromPng(bytes, dither, picture, &why)) {
    std::fprintf(stderr, "%s: %s\n", pngPath.c_str(), why.c_str());
    return 1;
  }
  if (!WriteWholeFile(output, EncodeScr(picture))) {
    std::fprintf(stderr, "%s: cannot write the file\n", output.c_str());
    return 1;
  }
  return 0;
}

int ScrDump(const std::string& file, const std::string& output) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(file, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
    return 1;
  }
  IntroPicture picture;
  std::string why;
  if (!DecodeScr(bytes, picture, &why)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
    return 1;
  }
  const std::vector<uint8_t> png = IntroToPng(picture);
  if (png.empty() || !WriteWholeFile(output, png)) {
    std::fprintf(stderr, "%s: cannot write the file\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tvtool

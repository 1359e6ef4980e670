#include "tools/tvtool/image.h"

#include <png.h>

#include <cstring>

#include "tools/tvtool/diag.h"

namespace tvtool {

size_t SavedImageSize(int width, int height) {
  return 4 + size_t(height) * 4 * ((size_t(width) + 7) / 8) + 2;
}

std::vector<uint8_t> EncodeSavedImage(const Image16& image) {
  ByteWriter w;
  w.U16(image.width - 1);
  w.U16(image.height - 1);
  const int rowBytes = (image.width + 7) / 8;
  for (int y = 0; y < image.height; ++y) {
    for (int plane = 3; plane >= 0; --plane) {
      for (int b = 0; b < rowBytes; ++b) {
        unsigned v = 0;
        for (int k = 0; k < 8; ++k) {
          int x = b * 8 + k;
          if (x < image.width && (image.At(x, y) >> plane & 1)) v |= 0x80u >> k;
        }
        w.U8(v);
      }
    }
  }
  w.U16(0);
  return w.bytes;
}

bool DecodeSavedImage(std::span<const uint8_t> bytes, Image16& image, std::string* error) {
  if (bytes.size() < 6) {
    if (error) *error = "too short for a saved image (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  ByteReader r{bytes};
  int w = int(r.U16()) + 1;
  int h = int(r.U16()) + 1;
  size_t want = SavedImageSize(w, h);
  if (bytes.size() != want) {
    if (error)
      *error = "a " + std::to_string(w) + "x" + std::to_string(h) + " saved image is " +
               std::to_string(want) + " bytes, not " + std::to_string(bytes.size());
    return false;
  }
  image = Image16(w, h);
  const int rowBytes = (w + 7) / 8;
  for (int y = 0; y < h; ++y) {
    for (int plane = 3; plane >= 0; --plane) {
      std::span<const uint8_t> row = r.Take(rowBytes);
      for (int x = 0; x < w; ++x)
        if (row[x / 8] & (0x80u >> (x % 8)))
          image.pixels[size_t(y) * w + x] |= uint8_t(1u << plane);
    }
  }
  return true;
}

bool DecodePng(std::span<const uint8_t> bytes, RgbImage& image, std::string* error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    if (error) *error = std::string("not a readable PNG: ") + png.message;
    return false;
  }
  if (png.width == 0 || png.height == 0 || png.width > 4096 || png.height > 4096) {
    if (error) *error = "PNG size " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                        " is outside 1..4096";
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    if (error) *error = std::string("broken PNG: ") + png.message;
    png_image_free(&png);
    return false;
  }
  image.width = int(png.width);
  image.height = int(png.height);
  image.pixels.resize(size_t(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    auto over = [&](uint8_t c) { return uint8_t((c * p[3] + 127) / 255); };
    image.pixels[i] = {over(p[0]), over(p[1]), over(p[2])};
  }
  return true;
}

std::vector<uint8_t> EncodePng(const Image16& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 16;
  uint8_t colourMap[16 * 3];
  for (int i = 0; i < 16; ++i) {
    colourMap[i * 3] = kStandardColours[i].r;
    colourMap[i * 3 + 1] = kStandardColours[i].g;
    colourMap[i * 3 + 2] = kStandardColours[i].b;
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, colourMap))
    return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, colourMap))
    return {};
  out.resize(size);
  return out;
}

namespace {
int Nearest(int r, int g, int b) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    long dr = r - kStandardColours[i].r, dg = g - kStandardColours[i].g,
         db = b - kStandardColours[i].b;
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) { best = i; bestDistance = d; }
  }
  return best;
}
}  // namespace

Image16 ReduceToStandardColours(const RgbImage& image, bool dither) {
  Image16 out(image.width, image.height);
  const size_t n = image.pixels.size();
  if (!dither) {
    for (size_t i = 0; i < n; ++i)
      out.pixels[i] = uint8_t(Nearest(image.pixels[i].r, image.pixels[i].g, image.pixels[i].b));
    return out;
  }
  // Working copy in 1/16 units so that the 7/3/5/1 shares stay exact.
  std::vector<std::array<int, 3>> work(n);
  for (size_t i = 0; i < n; ++i)
    work[i] = {image.pixels[i].r * 16, image.pixels[i].g * 16, image.pixels[i].b * 16};
  const int w = image.width, h = image.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto& p = work[size_t(y) * w + x];
      auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
      int c = Nearest(clamp((p[0] + 8) >> 4), clamp((p[1] + 8) >> 4), clamp((p[2] + 8) >> 4));
      out.pixels[size_t(y) * w + x] = uint8_t(c);
      const int e[3] = {p[0] - kStandardColours[c].r * 16, p[1] - kStandardColours[c].g * 16,
                        p[2] - kStandardColours[c].b * 16};
      auto spread = [&](int dx, int dy, int share) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= w || ny >= h) return;
        auto& q = work[size_t(ny) * w + nx];
        for (int k = 0; k < 3; ++k) q[k] += e[k] * share / 16;
      };
      spread(1, 0, 7);
      spread(-1, 1, 3);
      spread(0, 1, 5);
      spread(1, 1, 1);
    }
  }
  return out;
}

}  // namespace tvtool

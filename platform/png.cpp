#include "platform/png.h"

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

#ifdef __EMSCRIPTEN__
// The page's build: the browser's own PNG encoder (web/library.js); the page never reads
// PNG files.
extern "C" int tvt_encode_png(const uint8_t* rgba, int width, int height, uint8_t** out);

bool EncodePng(const uint32_t* rgb, int width, int height, std::vector<uint8_t>& out) {
  const size_t n = static_cast<size_t>(width) * height;
  std::vector<uint8_t> rgba(n * 4);
  for (size_t i = 0; i < n; ++i) {
    rgba[4 * i + 0] = static_cast<uint8_t>(rgb[i] >> 16);
    rgba[4 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
    rgba[4 * i + 2] = static_cast<uint8_t>(rgb[i]);
    rgba[4 * i + 3] = 0xFF;
  }
  uint8_t* bytes = nullptr;
  const int size = tvt_encode_png(rgba.data(), width, height, &bytes);
  if (size <= 0 || !bytes) return false;
  out.assign(bytes, bytes + size);
  std::free(bytes);
  return true;
}

bool DecodePng(std::span<const uint8_t>, RgbImage& out, std::string* error) {
  out = RgbImage{};
  if (error) *error = "PNG pictures are not read in the page";
  return false;
}
#else
namespace {

struct ReadCursor {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
  if (length > c->bytes.size() - c->pos) png_error(png, "truncated PNG data");
  std::memcpy(data, c->bytes.data() + c->pos, length);
  c->pos += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushMemory(png_structp) {}

// libpng reports errors by longjmp; the message is kept for the caller.
void OnError(png_structp png, png_const_charp msg) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = msg;
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

}  // namespace

bool EncodePng(const uint32_t* rgb, int width, int height, std::vector<uint8_t>& out) {
  out.clear();
  if (width <= 0 || height <= 0) return false;
  std::string err;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return false;
  }
  png_set_write_fn(png, &out, WriteToMemory, FlushMemory);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint32_t* src = rgb + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      row[x * 3 + 0] = static_cast<uint8_t>(src[x] >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool DecodePng(std::span<const uint8_t> bytes, RgbImage& out, std::string* error) {
  std::string err;
  out = RgbImage{};
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    if (error) *error = "not a PNG file";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  ReadCursor cursor{bytes, 0};
  std::vector<uint8_t> rows;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (error) *error = err.empty() ? "damaged PNG file" : err;
    out = RgbImage{};
    return false;
  }
  png_set_read_fn(png, &cursor, ReadFromMemory);
  png_set_user_limits(png, 16384, 16384);
  png_read_info(png, info);
  // Everything to 8-bit RGB without alpha.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_packing(png);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 3) png_error(png, "unexpected pixel layout");
  // Interlaced pictures fill each row over several passes, so all rows are kept.
  rows.assign(static_cast<size_t>(w) * 3 * (passes > 1 ? h : 1), 0);
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.assign(static_cast<size_t>(w) * h, 0xFF000000u);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y) {
      uint8_t* r = rows.data() + (passes > 1 ? static_cast<size_t>(y) * w * 3 : 0);
      png_read_row(png, r, nullptr);
      if (pass == passes - 1)
        for (png_uint_32 x = 0; x < w; ++x)
          out.pixels[static_cast<size_t>(y) * w + x] =
              0xFF000000u | uint32_t(r[x * 3]) << 16 | uint32_t(r[x * 3 + 1]) << 8 | r[x * 3 + 2];
    }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

#endif

bool WritePngFile(const std::string& path, const uint32_t* rgb, int width, int height) {
  std::vector<uint8_t> bytes;
  if (!EncodePng(rgb, width, height, bytes)) return false;
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.close();  // a full disk may only show when the last block is written
  if (f) return true;
  // A picture that could not be written whole is not left behind (an empty or cut file
  // would take its number and read as a broken picture).
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return false;
}

bool ReadPngFile(const std::string& path, RgbImage& out, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, out, error);
}

bool WriteScreenPng(const std::string& path, const Screen& s) {
  std::vector<uint32_t> rgb;
  RenderRgb(s, rgb);
  return WritePngFile(path, rgb.data(), s.width, s.height);
}

std::vector<uint32_t> ScreenColours(const Screen& s) {
  int n = s.mode == VideoMode::Mcga320x200x256 ? 256
          : s.mode == VideoMode::Cga320x200x4  ? 4
          : s.mode == VideoMode::Cga640x200x2  ? 2
                                               : 16;
  Screen probe;
  probe.mode = s.mode;
  probe.width = n;
  probe.height = 1;
  probe.palette = s.palette;
  probe.dac = s.dac;
  probe.displayOn = true;
  probe.pixels.resize(n);
  for (int i = 0; i < n; ++i) probe.pixels[i] = static_cast<uint8_t>(i);
  std::vector<uint32_t> rgb;
  RenderRgb(probe, rgb);
  return rgb;
}

bool ToPaletteIndices(const RgbImage& img, std::span<const uint32_t> colours,
                      std::vector<uint8_t>& out, std::string* error) {
  out.assign(img.pixels.size(), 0);
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    uint32_t c = img.pixels[i] | 0xFF000000u;
    size_t k = 0;
    while (k < colours.size() && k < 256 && (colours[k] | 0xFF000000u) != c) ++k;
    if (k == colours.size() || k == 256) {
      if (error) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "pixel (%zu, %zu) has colour #%06X, not in the palette",
                      i % img.width, i / img.width, static_cast<unsigned>(c & 0xFFFFFF));
        *error = buf;
      }
      return false;
    }
    out[i] = static_cast<uint8_t>(k);
  }
  return true;
}

}  // namespace platform

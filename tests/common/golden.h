// Golden images for whole screens.
//
// Workflow: ExpectMatchesGolden(actual.png, "title.png") compares the screenshot with
// tests/data/golden/title.png exactly (every pixel, no tolerance: nothing is anti-aliased).
//  - reference missing: the screenshot is copied there as a candidate and the test fails;
//    look at it, and commit it if it is right;
//  - mismatch: NAME-ACTUAL.png is written beside the reference with the first differing
//    pixel in the message; the reference is not touched.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testutil {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

inline bool ReadPng(const std::string& path, Image& out) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return false;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgb.resize(static_cast<size_t>(out.width) * out.height);
  for (size_t i = 0; i < out.rgb.size(); ++i)
    out.rgb[i] = (buf[3 * i] << 16) | (buf[3 * i + 1] << 8) | buf[3 * i + 2];
  return true;
}

inline std::string GoldenDir() { return std::string(TVT_TEST_DATA) + "/golden"; }

inline void ExpectMatchesGolden(const std::string& actualPath, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path ref = fs::path(GoldenDir()) / name;
  Image actual, expected;
  ASSERT_TRUE(ReadPng(actualPath, actual)) << "no screenshot at " << actualPath;
  if (!fs::exists(ref)) {
    fs::create_directories(ref.parent_path());
    fs::copy_file(actualPath, ref);
    FAIL() << "no reference " << ref << ": the screenshot was written there as a candidate";
  }
  ASSERT_TRUE(ReadPng(ref.string(), expected));
  const fs::path diff = ref.parent_path() / (ref.stem().string() + "-ACTUAL.png");
  bool same = actual.width == expected.width && actual.height == expected.height;
  int dx = -1, dy = -1;
  for (int y = 0; same && y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x)
      if (actual.At(x, y) != expected.At(x, y)) {
        same = false;
        dx = x;
        dy = y;
        break;
      }
  if (same) {
    fs::remove(diff);
    return;
  }
  fs::copy_file(actualPath, diff, fs::copy_options::overwrite_existing);
  ADD_FAILURE() << name << " differs (size " << actual.width << "x" << actual.height
                << " vs " << expected.width << "x" << expected.height << ", first pixel ("
                << dx << "," << dy << ")); the screenshot is in " << diff;
}

}  // namespace testutil

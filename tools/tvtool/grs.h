// TV.GRS, the icon resource file: a 56-byte signature, icons 1..N of 128 bytes each
// (32 rows of 4 bytes; byte b of a row holds columns 8b+1..8b+8, least significant bit
// leftmost), and InfoPicture, a 33x33 saved image of 666 bytes, at the very end.
//
// Sources (content/icons/): one file per icon, "NN-name.txt" or "NN.txt", 32 lines of 32
// characters '#' (set) and '.' (unset); "info.txt", 33 lines of 33 hex digits (colours
// 0..F); lines starting with ';' are comments.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tvtool/diag.h"
#include "tools/tvtool/image.h"

namespace tvtool {

inline constexpr std::string_view kGrsSignature =
    "RASTROWNIK GRAPHICS RESOURCE FILE  (C) 1993 Brightvale  ";
static_assert(kGrsSignature.size() == 56);
inline constexpr int kInfoPictureSide = 33;
inline constexpr size_t kInfoPictureBytes = 666;
inline constexpr int kMaxIcons = 99;

using IconBits = std::array<uint8_t, 128>;  // the file layout of one icon

struct GrsContent {
  std::vector<IconBits> icons;  // icon n at index n-1
  Image16 info;                 // 33x33
};

bool IconPixel(const IconBits& icon, int col, int row);  // col, row 0..31
void SetIconPixel(IconBits& icon, int col, int row);

std::vector<uint8_t> EncodeGrs(const GrsContent& content);
bool DecodeGrs(std::span<const uint8_t> file, GrsContent& content, std::string* error);

// Text art. Parse reports errors into `diag` (its file is the source's name).
bool ParseIconArt(std::string_view text, Diag& diag, IconBits& icon);
std::string FormatIconArt(const IconBits& icon, std::string_view title);
bool ParseColourArt(std::string_view text, int width, int height, Diag& diag, Image16& image);
std::string FormatColourArt(const Image16& image, std::string_view title);

// The whole source folder. Icon numbers without a file are blank icons; the count is the
// highest number present. Errors go to `errors` as FILE:LINE: message.
bool ReadGrsSources(const std::string& dir, GrsContent& content,
                    std::vector<std::string>& errors);
bool WriteGrsSources(const GrsContent& content, const std::string& dir, std::string* error);

}  // namespace tvtool

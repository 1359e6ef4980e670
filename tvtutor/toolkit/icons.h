// TV.GRS: one-colour 32x32 icons and the 33x33 colour InfoPicture, read once at start-up.
//
// File: the 56-byte signature; icon n (n = 1, 2, ...) at 56 + 128 (n - 1), 32 rows of
// 4 bytes, the least significant bit of each byte leftmost; InfoPicture in the last 666
// bytes, a saved image (see platform/graph.h).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tvt {

inline constexpr std::string_view kGrsSignature =
    "RASTROWNIK GRAPHICS RESOURCE FILE  (C) 1993 Brightvale  ";
static_assert(kGrsSignature.size() == 56);
constexpr size_t kIconBytes = 128;
constexpr size_t kInfoPictureBytes = 666;

// Column by column: byte (col - 1) * 32 + (row - 1) is 1 where the pixel is set.
struct Icon {
  std::array<uint8_t, 32 * 32> pixels{};
  bool At(int col, int row) const { return pixels[(col - 1) * 32 + (row - 1)] != 0; }
};

struct IconState {
  std::array<uint8_t, kInfoPictureBytes> InfoPicture{};
  std::array<Icon, 19> icon{};   // by number; the program loads 4, 5, 6, 7, 9, 10 and 18
};
IconState& Icons();
void ResetIcons();

enum class GrsStatus : uint8_t { Ok, BadFormat };

// Decoders of a whole TV.GRS held in memory. Icon number 0 reads like 1.
GrsStatus DecodeIcon(std::span<const uint8_t> file, int n, Icon& icon);
GrsStatus DecodeInfoPicture(std::span<const uint8_t> file,
                            std::array<uint8_t, kInfoPictureBytes>& picture);

// The program's load: reads the named file; on failure FatalError with "Brak w podkatalogu
// pliku NAME" or "Niezgodny format pliku NAME" (does not return).
void LoadIcon(std::string_view fileName, int n, Icon& icon, bool picture);
// Every set pixel (col, row) at (x + col, y + row) in the colour; the pointer is not hidden.
void DrawIcon(int16_t x, int16_t y, const Icon& icon, uint8_t colour);

}  // namespace tvt

#include "tvtutor/toolkit/icons.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graph.h"
#include "platform/mazovia.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
IconState g_icons;

bool SignatureOk(std::span<const uint8_t> file) {
  return file.size() >= kGrsSignature.size() &&
         std::equal(kGrsSignature.begin(), kGrsSignature.end(), file.begin());
}
}  // namespace

IconState& Icons() { return g_icons; }
void ResetIcons() { g_icons = IconState{}; }

GrsStatus DecodeIcon(std::span<const uint8_t> file, int n, Icon& icon) {
  if (!SignatureOk(file)) return GrsStatus::BadFormat;
  if (n > 0) --n;
  const size_t at = kGrsSignature.size() + kIconBytes * static_cast<size_t>(std::max(n, 0));
  if (n < 0 || file.size() < at + kIconBytes) return GrsStatus::BadFormat;
  for (int k = 0; k < 1024; ++k) {
    const bool set = (file[at + k / 8] >> (k % 8)) & 1;
    const int row = k / 32 + 1, col = k % 32 + 1;
    icon.pixels[(col - 1) * 32 + (row - 1)] = set ? 1 : 0;
  }
  return GrsStatus::Ok;
}

GrsStatus DecodeInfoPicture(std::span<const uint8_t> file,
                            std::array<uint8_t, kInfoPictureBytes>& picture) {
  if (!SignatureOk(file) || file.size() < kInfoPictureBytes)
    return GrsStatus::BadFormat;
  std::copy(file.end() - kInfoPictureBytes, file.end(), picture.begin());
  return GrsStatus::Ok;
}

void LoadIcon(std::string_view fileName, int n, Icon& icon, bool picture) {
  // Only what the icon needs is read: the signature and the records up to icon n, or the
  // signature and InfoPicture, the file's last 666 bytes (whatever the file's size).
  std::vector<uint8_t> file;
  const std::optional<uint64_t> size = platform::DosFileSize(fileName);
  bool read = size.has_value();
  if (read && !picture) {
    const size_t need = kGrsSignature.size() + kIconBytes * static_cast<size_t>(std::max(n, 1));
    read = platform::ReadDosFileRange(fileName, 0, need, file);
  } else if (read) {
    std::vector<uint8_t> tail;
    read = platform::ReadDosFileRange(fileName, 0, kGrsSignature.size(), file);
    if (read && *size >= kInfoPictureBytes)
      read = platform::ReadDosFileRange(fileName, *size - kInfoPictureBytes, kInfoPictureBytes, tail);
    if (read && *size >= kGrsSignature.size() + kInfoPictureBytes) file.insert(file.end(), tail.begin(), tail.end());
  }
  if (!read) FatalError(std::string(MZ("Brak w podkatalogu pliku ")) + std::string(fileName));
  const GrsStatus st = picture ? DecodeInfoPicture(file, g_icons.InfoPicture)
                               : DecodeIcon(file, n, icon);
  if (st != GrsStatus::Ok)
    FatalError(std::string(MZ("Niezgodny format pliku ")) + std::string(fileName));
}

void DrawIcon(int16_t x, int16_t y, const Icon& icon, uint8_t colour) {
  for (int col = 1; col <= 32; ++col)
    for (int row = 1; row <= 32; ++row)
      if (icon.At(col, row)) gfx::PutPixel(x + col, y + row, colour);
}

}  // namespace tvt

#include "tools/tvtool/grs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

namespace tvtool {

bool IconPixel(const IconBits& icon, int col, int row) {
  int k = row * 32 + col;
  return icon[k / 8] >> (k % 8) & 1;
}

void SetIconPixel(IconBits& icon, int col, int row) {
  int k = row * 32 + col;
  icon[k / 8] = uint8_t(icon[k / 8] | 1u << (k % 8));
}

std::vector<uint8_t> EncodeGrs(const GrsContent& content) {
  ByteWriter w;
  w.Text(kGrsSignature);
  for (const IconBits& icon : content.icons) w.Bytes(icon);
  w.Bytes(EncodeSavedImage(content.info));
  return w.bytes;
}

bool DecodeGrs(std::span<const uint8_t> file, GrsContent& content, std::string* error) {
  auto fail = [&](std::string m) {
    if (error) *error = std::move(m);
    return false;
  };
  if (file.size() < kGrsSignature.size() + kInfoPictureBytes)
    return fail("too short for the signature and InfoPicture (" + std::to_string(file.size()) +
                " bytes)");
  if (!std::equal(kGrsSignature.begin(), kGrsSignature.end(), file.begin()))
    return fail("not an icon resource file (wrong signature)");
  size_t iconBytes = file.size() - kGrsSignature.size() - kInfoPictureBytes;
  if (iconBytes % 128 != 0)
    return fail("the icons take " + std::to_string(iconBytes) + " bytes, not a multiple of 128");
  std::string why;
  Image16 info;
  if (!DecodeSavedImage(file.subspan(file.size() - kInfoPictureBytes), info, &why))
    return fail("InfoPicture: " + why);
  if (info.width != kInfoPictureSide || info.height != kInfoPictureSide)
    return fail("InfoPicture is not 33x33");
  content.info = std::move(info);
  content.icons.assign(iconBytes / 128, IconBits{});
  for (size_t n = 0; n < content.icons.size(); ++n)
    std::copy_n(file.begin() + kGrsSignature.size() + 128 * n, 128, content.icons[n].begin());
  return true;
}

namespace {
bool IsComment(std::string_view line) {
  return line.empty() || line.front() == ';';
}
}  // namespace

// Art lines are the non-comment lines; comments start with ';' (not '#', which is ink).
bool ParseIconArt(std::string_view text, Diag& diag, IconBits& icon) {
  icon.fill(0);
  int row = 0;
  int lineNo = 0;
  int lastLine = 0;
  for (std::string_view line : SplitLines(text)) {
    ++lineNo;
    if (IsComment(line)) continue;
    lastLine = lineNo;
    if (row == 32) {
      diag.Error(lineNo, "more than 32 rows of icon art");
      return false;
    }
    if (line.size() != 32) {
      diag.Error(lineNo, "an icon row has 32 characters, not " + std::to_string(line.size()));
      return false;
    }
    for (int col = 0; col < 32; ++col) {
      if (line[col] == '#') {
        SetIconPixel(icon, col, row);
      } else if (line[col] != '.') {
        diag.Error(lineNo, std::string("column ") + std::to_string(col + 1) + ": '" + line[col] +
                               "' is neither '#' nor '.'");
        return false;
      }
    }
    ++row;
  }
  if (row != 32) {
    diag.Error(lastLine, "an icon has 32 rows, not " + std::to_string(row));
    return false;
  }
  return true;
}

std::string FormatIconArt(const IconBits& icon, std::string_view title) {
  std::string s;
  if (!title.empty()) s += "; " + std::string(title) + "\n";
  for (int row = 0; row < 32; ++row) {
    for (int col = 0; col < 32; ++col) s += IconPixel(icon, col, row) ? '#' : '.';
    s += '\n';
  }
  return s;
}

bool ParseColourArt(std::string_view text, int width, int height, Diag& diag, Image16& image) {
  image = Image16(width, height);
  int row = 0;
  int lineNo = 0;
  int lastLine = 0;
  for (std::string_view line : SplitLines(text)) {
    ++lineNo;
    if (IsComment(line)) continue;
    lastLine = lineNo;
    if (row == height) {
      diag.Error(lineNo, "more than " + std::to_string(height) + " rows of picture");
      return false;
    }
    if (int(line.size()) != width) {
      diag.Error(lineNo, "a picture row has " + std::to_string(width) + " characters, not " +
                             std::to_string(line.size()));
      return false;
    }
    for (int x = 0; x < width; ++x) {
      char c = line[x];
      int v = c >= '0' && c <= '9' ? c - '0'
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                     : -1;
      if (v < 0) {
        diag.Error(lineNo, std::string("column ") + std::to_string(x + 1) + ": '" + c +
                               "' is not a colour 0..F");
        return false;
      }
      image.Set(x, row, uint8_t(v));
    }
    ++row;
  }
  if (row != height) {
    diag.Error(lastLine, "the picture has " + std::to_string(height) + " rows, not " +
                             std::to_string(row));
    return false;
  }
  return true;
}

std::string FormatColourArt(const Image16& image, std::string_view title) {
  std::string s;
  if (!title.empty()) s += "; " + std::string(title) + "\n";
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) s += "0123456789ABCDEF"[image.At(x, y) & 15];
    s += '\n';
  }
  return s;
}

bool ReadGrsSources(const std::string& dir, GrsContent& content,
                    std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::map<int, std::string> iconFiles;
  std::string infoFile;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    std::string name = e.path().filename().string();
    if (name.size() < 4 || name.substr(name.size() - 4) != ".txt") continue;
    if (name == "info.txt") {
      infoFile = e.path().string();
      continue;
    }
    if (!(name.size() >= 6 && std::isdigit(uint8_t(name[0])) && std::isdigit(uint8_t(name[1])) &&
          (name[2] == '.' || name[2] == '-'))) {
      errors.push_back(e.path().string() + ": not an icon source name (NN-name.txt or info.txt)");
      continue;
    }
    {
      int n = (name[0] - '0') * 10 + (name[1] - '0');
      if (n < 1) {
        errors.push_back(e.path().string() + ": icon numbers start at 1");
        continue;
      }
      if (iconFiles.count(n)) {
        errors.push_back(e.path().string() + ": icon " + std::to_string(n) +
                         " already comes from " + iconFiles[n]);
        continue;
      }
      iconFiles[n] = e.path().string();
    }
  }
  if (ec) {
    errors.push_back(dir + ": cannot read the folder");
    return false;
  }
  if (infoFile.empty()) errors.push_back(dir + ": info.txt (InfoPicture) is missing");
  content.icons.assign(iconFiles.empty() ? 0 : iconFiles.rbegin()->first, IconBits{});
  for (const auto& [n, path] : iconFiles) {
    std::string text;
    Diag diag(path);
    if (!ReadTextFile(path, text))
      diag.Error(0, "cannot read the file");
    else
      ParseIconArt(text, diag, content.icons[n - 1]);
    errors.insert(errors.end(), diag.messages.begin(), diag.messages.end());
  }
  if (!infoFile.empty()) {
    std::string text;
    Diag diag(infoFile);
    if (!ReadTextFile(infoFile, text))
      diag.Error(0, "cannot read the file");
    else
      ParseColourArt(text, kInfoPictureSide, kInfoPictureSide, diag, content.info);
    errors.insert(errors.end(), diag.messages.begin(), diag.messages.end());
  }
  return errors.empty();
}

bool WriteGrsSources(const GrsContent& content, const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (size_t n = 1; n <= content.icons.size(); ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu.txt", n);
    std::string path = (fs::path(dir) / name).string();
    if (!WriteTextFile(path, FormatIconArt(content.icons[n - 1], "icon " + std::to_string(n)))) {
      if (error) *error = path + ": cannot write";
      return false;
    }
  }
  std::string path = (fs::path(dir) / "info.txt").string();
  if (!WriteTextFile(path, FormatColourArt(content.info, "InfoPicture, 33x33, colours 0..F"))) {
    if (error) *error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace tvtool

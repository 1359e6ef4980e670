#include "tools/tvtool/diag.h"

#include <cstdio>

namespace tvtool {

void Diag::Error(int line, std::string_view message) {
  std::string m = file;
  if (line > 0) m += ":" + std::to_string(line);
  m += ": ";
  m += message;
  messages.push_back(std::move(m));
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  constexpr size_t kLimit = 64u << 20;
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  bool ok = true;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    out.insert(out.end(), buf, buf + n);
    if (out.size() > kLimit) { ok = false; break; }
  }
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok;
}

bool ReadTextFile(const std::string& path, std::string& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return std::fclose(f) == 0 && ok;
}

bool WriteTextFile(const std::string& path, std::string_view text) {
  return WriteWholeFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a UTF-8 byte-order mark
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace tvtool

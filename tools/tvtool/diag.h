// Error reporting of tvtool. Every problem found in an input is one line
// "FILE:LINE: message" ("FILE: message" when no line applies); the command prints them
// all and exits with code 1 if there was any.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvtool {

struct Diag {
  std::string file;
  std::vector<std::string> messages;

  explicit Diag(std::string f = "") : file(std::move(f)) {}
  // line 0: the message concerns the file as a whole.
  void Error(int line, std::string_view message);
  bool Ok() const { return messages.empty(); }
  // The first message, or "" — what tests compare.
  std::string First() const { return messages.empty() ? "" : messages.front(); }
};

// Whole-file I/O. ReadWholeFile is capped at 64 MiB: no input of this package is larger.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
bool ReadTextFile(const std::string& path, std::string& out);
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> data);
bool WriteTextFile(const std::string& path, std::string_view text);

// Little-endian byte sink and a bounds-checked source.
struct ByteWriter {
  std::vector<uint8_t> bytes;
  void U8(unsigned v) { bytes.push_back(static_cast<uint8_t>(v)); }
  void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
  void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
  void Bytes(std::span<const uint8_t> s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  void Text(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
};

struct ByteReader {
  std::span<const uint8_t> data;
  size_t pos = 0;
  bool failed = false;  // set by the first read past the end; later reads give 0

  bool Has(size_t n) const { return pos <= data.size() && data.size() - pos >= n; }
  unsigned U8() {
    if (!Has(1)) { failed = true; return 0; }
    return data[pos++];
  }
  unsigned U16() { unsigned lo = U8(); return lo | (U8() << 8); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32() { uint32_t lo = U16(); return lo | (static_cast<uint32_t>(U16()) << 16); }
  std::span<const uint8_t> Take(size_t n) {
    if (!Has(n)) { failed = true; pos = data.size(); return {}; }
    pos += n;
    return data.subspan(pos - n, n);
  }
};

// Text sources are split into lines (LF or CR LF; a leading byte-order mark is skipped);
// numbered from 1.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace tvtool

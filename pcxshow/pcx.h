// PCX pictures of the PC's CGA, EGA, VGA and MCGA modes, read from bytes.
//
// Workflow (the viewer's main, the tests and the fuzz target all follow it):
//   pcx::Picture pic;
//   pcx::Status st = pcx::ReadPicture(bytes, pic);   // header, variant, end palette
//   platform::SetScreenMode(pic.mode);               // (the viewer: EnterGraphics)
//   pcx::DrawPicture(bytes, pic, platform::TheScreen());  // colours, then the rows
//
// Rows are decoded one at a time into a fixed row buffer (RowDecoder) and copied to the
// screen; a run that crosses the end of a row carries its remaining copies into the next
// row. A file that ends early yields the rows it holds; nothing is read outside the
// bytes or the row buffer, whatever the header says.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/screen.h"

namespace pcx {

constexpr size_t kHeaderSize = 128;
constexpr size_t kRowBufferSize = 4002;  // one row of all planes plus a run's overflow
constexpr int kLongestRun = 63;

struct Header {
  uint8_t manufacturer = 0;  // 10
  uint8_t version = 0;       // 5: the palettes are applied
  uint8_t encoding = 0;      // 1: run-length
  uint8_t bitsPerPixel = 0;  // per plane
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::array<uint8_t, 48> palette16{};  // 16 x (red, green, blue), 8 bits each
  uint8_t planes = 0;
  int bytesPerLine = 0;      // per plane
};

enum class Status : uint8_t {
  Ok,
  ReadError,    // the header is cut short
  NotPcx,       // manufacturer or encoding byte wrong
  WrongFormat,  // a variant no mode shows, or sizes outside the row buffer
};

struct Picture {
  Header header;
  platform::VideoMode mode = platform::VideoMode::Text;
  int lastScreenRow = 0;
  bool hasEndPalette = false;              // version 5, 256 colours, marker 12 found
  std::array<uint8_t, 768> endPalette{};   // 256 x (red, green, blue)
};

// The header fields from the first 128 bytes; false if there are fewer.
bool ParseHeader(std::span<const uint8_t> bytes, Header& out);
// Checks the header, chooses the screen mode and reads the 256-colour end palette.
Status ReadPicture(std::span<const uint8_t> bytes, Picture& out);

// Decodes the run-length rows that start at offset 128.
class RowDecoder {
 public:
  RowDecoder(std::span<const uint8_t> bytes, const Header& h);
  // Decodes the next row into row(); false once the data has ended (the part of the row
  // that the data still held is kept, the rest is 0).
  bool Next();
  const uint8_t* row() const { return row_.data(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = kHeaderSize;
  size_t rowBytes_;
  size_t carry_ = 0;        // copies of carryValue_ owed to the next row
  uint8_t carryValue_ = 0;
  bool ended_ = false;
  std::array<uint8_t, kRowBufferSize> row_{};
};

// Loads the picture's colours (version 5 only; other versions keep the mode's standard
// colours) into the screen's palette registers and DAC.
void ApplyPalette(const Picture& pic, platform::Screen& s);
// Copies one decoded row to screen row y (clipped to the screen).
void DrawRow(const Picture& pic, const uint8_t* row, int y, platform::Screen& s);
// ApplyPalette, then every row from YMin to YMax (at most a screen's height of them).
// The screen must already be in pic.mode.
void DrawPicture(std::span<const uint8_t> bytes, const Picture& pic, platform::Screen& s);

}  // namespace pcx

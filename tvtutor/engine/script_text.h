// Writing the TEXT lines of lessons and tests: blank runs (0x00 n), the colour switch "~",
// the link marks (backquotes, put in by MarkHelpLinks while the learning block runs), the
// writing speed and the large bitmap font. Every character takes 8 pixels of width and a
// line 14 pixels of height, whatever the font, so that link rectangles are always known.
#pragma once
#include <cstdint>
#include <string_view>

namespace tvt {

constexpr uint8_t kLinkColour = 14;
constexpr size_t kLayerChars = 100;  // a line written at once shows its first 100 characters
constexpr uint8_t kMaxBlankRun = 100;

// Writes the line at (x, y) and records the rectangles of its links in HelpLinkTable.
void WriteScriptText(int16_t x, int16_t y, std::string_view line);

}  // namespace tvt

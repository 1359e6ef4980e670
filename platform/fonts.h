// The fonts of the graphics layer, as tables compiled into the program.
//
// The tables are written at build time by tools/fontgen from the console font and the
// Hershey stroke fonts (library font_tables); nothing is read from disk at run time.
//
// Bitmap font: the PC's 256 characters (0x80..0xFF as code page 437), 8x8 pixels each,
// eight row bytes from the top, bit 7 = leftmost pixel.
//
// Stroke fonts: each glyph is a run of (x, y) points in Hershey units joined by lines; a
// point (kPenUp, kPenUp) lifts the pen. x is relative to the glyph's centre, y grows
// downwards with the baseline at kBaseline and the top of the capitals at kCapTop. The
// glyph advances the pen by right - left.
#pragma once
#include <cstdint>

namespace fonts {

extern const uint8_t kBitmap8x8[256][8];

constexpr int8_t kPenUp = -128;
constexpr int kCapTop = -12;
constexpr int kBaseline = 9;
// Top of the text box: six units of room above the capitals (accents reach -16).
constexpr int kBodyTop = kCapTop - 6;
constexpr int kBodyHeight = kBaseline - kBodyTop;  // 27

struct StrokeGlyph {
  int8_t left, right;
  uint16_t first;   // index of the first point in StrokeFont::points
  uint16_t count;   // number of points
};

struct StrokeFont {
  const StrokeGlyph* glyphs;  // codes firstCode .. firstCode + glyphCount - 1
  int glyphCount;
  int firstCode;
  const int8_t* points;       // x, y pairs
};

extern const StrokeFont kTriplex;    // Roman triplex
extern const StrokeFont kGothic;     // Gothic (German)
extern const StrokeFont kSansSerif;  // simplex sans
extern const StrokeFont kSmall;      // Roman simplex, drawn at half scale

// The glyph of a code, or nullptr when the font has none.
const StrokeGlyph* FindGlyph(const StrokeFont& font, uint8_t code);

}  // namespace fonts

// The graphics layer: drawing operations with their own state, on TheScreen().
//
// Coordinates given to these operations are relative to the viewport's top-left corner;
// with clipping on, nothing is drawn outside the viewport, and nothing is ever drawn off
// the screen. Coordinates are 16-bit values in the programs; larger ones are clamped to
// that range. The state (colour, styles, position, viewport, text settings) lives in one
// struct, reset by InitGraph(), so a test can start from a known state.
//
// Call order: platform::SetScreenMode(mode), then InitGraph() (the viewport and the
// colours follow the mode), then draw.
//
// Choices of this layer:
//   colours are masked to the mode's MaxColour();
//   line styles: dotted CCCC, center FF18, dashed F8F8 (bit 15 is the first pixel; a line
//     is drawn from its first point, so the pattern starts there); thick lines are three
//     pixels across their major direction; xor mode applies to lines and rectangles;
//   fill patterns are aligned to the screen (row y & 7, bit 7 - (x & 7)); clear pattern
//     bits take the background colour;
//   Bar3D's depth recedes up and to the right by `depth` pixels in both directions;
//   curves: a circle, an arc of the same centre and radius, and an ellipse outline share
//     their pixels; an arc reaches up to one pixel past its end angles so that it meets
//     a line drawn to its ends; FillEllipse and PieSlice fill in the fill style and
//     outline in the drawing colour;
//   FloodFill fills the 4-connected region of pixels not of the border colour.
//
// Saved images (GetImage/PutImage) use the planar layout of the program's data files:
//   offset 0  width - 1  (16-bit little-endian)
//   offset 2  height - 1 (16-bit little-endian)
//   offset 4  for each row top to bottom: plane 3, plane 2, plane 1, plane 0, each
//             (width + 7) / 8 bytes, most significant bit = leftmost pixel; bit k of a
//             pixel's colour comes from plane k
//   then 2 bytes not used
// ImageSize() = 4 + height * 4 * ((width + 7) / 8) + 2  (33x33 -> 666, 640x180 -> 57606).
// Four planes hold colours 0..15 only, in every mode.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gfx {

enum LineStyle : uint8_t { SolidLn, DottedLn, CenterLn, DashedLn, UserBitLn };
enum LineThickness : uint8_t { NormWidth = 1, ThickWidth = 3 };
enum FillStyle : uint8_t {
  EmptyFill, SolidFill, LineFill, LtSlashFill, SlashFill, BkSlashFill, LtBkSlashFill,
  HatchFill, XHatchFill, InterleaveFill, WideDotFill, CloseDotFill, UserFill
};
enum PutMode : uint8_t { CopyPut, XorPut, OrPut, AndPut, NotPut };
enum Font : uint8_t { DefaultFont, TriplexFont, SmallFont, SansSerifFont, GothicFont };
enum TextDir : uint8_t { HorizDir, VertDir };
enum HJustify : uint8_t { LeftText, HCenterText, RightText };
enum VJustify : uint8_t { BottomText, VCenterText, TopText };
constexpr int UserCharSize = 0;  // text size 0: the stroked fonts use SetUserCharSize

struct Viewport { int x1, y1, x2, y2; bool clip; };

struct GraphState {
  uint8_t colour = 15;
  uint8_t bkColour = 0;
  LineStyle lineStyle = SolidLn;
  uint16_t linePattern = 0xFFFF;   // the pattern in force (from the style or UserBitLn)
  LineThickness thickness = NormWidth;
  PutMode writeMode = CopyPut;     // for lines and rectangles: CopyPut or XorPut
  FillStyle fillStyle = SolidFill;
  uint8_t fillColour = 15;
  uint8_t fillPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  uint8_t userFillPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int cpX = 0, cpY = 0;            // current position, viewport-relative
  Viewport view{0, 0, 639, 479, true};
  Font font = DefaultFont;
  TextDir direction = HorizDir;
  int charSize = 1;                // 1..10, or UserCharSize
  HJustify hJustify = LeftText;
  VJustify vJustify = TopText;
  int userMulX = 1, userDivX = 1, userMulY = 1, userDivY = 1;
};

GraphState& State();

// Resets the state to the defaults above with the viewport covering the whole screen of
// the current mode. Does not touch pixels.
void InitGraph();
int MaxX();
int MaxY();
int MaxColour();

void SetColour(int colour);
int GetColour();
void SetBkColour(int colour);
void SetLineStyle(LineStyle style, uint16_t pattern, LineThickness thickness);
void SetWriteMode(PutMode mode);
void SetFillStyle(FillStyle style, int colour);
void SetFillPattern(const uint8_t pattern[8], int colour);
void SetViewport(int x1, int y1, int x2, int y2, bool clip);
void ClearDevice();     // whole screen to colour 0, position (0,0), viewport kept
void ClearViewport();   // viewport to the background colour, position (0,0)

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();

void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

// Lines follow colour, line style, thickness and write mode; the end points are drawn.
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Rectangle(int x1, int y1, int x2, int y2);
// Bar: filled with the fill style and colour, no outline.
void Bar(int x1, int y1, int x2, int y2);
// Bar3D: a bar outlined in the drawing colour, with a depth drawn up and to the right;
// depth 0 gives a filled, outlined rectangle.
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
// Angles in degrees, counter-clockwise from 3 o'clock.
void Circle(int x, int y, int radius);
void Arc(int x, int y, int startAngle, int endAngle, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
// Fills the region around (x, y) bounded by the border colour with the fill style.
void FloodFill(int x, int y, int border);

size_t ImageSize(int x1, int y1, int x2, int y2);
// Writes ImageSize() bytes into `out` (which holds `capacity` bytes; nothing is written
// past it). Pixels outside the screen read as 0.
void GetImage(int x1, int y1, int x2, int y2, uint8_t* out, size_t capacity);
// Puts a saved image with its top-left corner at (x, y). A header that promises more rows
// than `size` bytes hold is cut to what is there; parts outside the viewport are clipped.
void PutImage(int x, int y, const uint8_t* image, size_t size, PutMode mode);

void SetTextStyle(Font font, TextDir direction, int charSize);
void SetTextJustify(HJustify h, VJustify v);
void SetUserCharSize(int mulX, int divX, int mulY, int divY);
// Text in the current font and colour; bytes are character codes of the font (the
// built-in 8x8 font has the PC's 256 characters, the stroke fonts 32..126; other bytes
// draw nothing there and advance like a blank). OutText advances the current position
// by the text width when the text is left-justified and horizontal.
//   8x8 font, size n: an 8n x 8n cell a character; with top justification the glyph's
//     top-left pixel is at the position; TextHeight = 8n.
//   Stroke fonts: size 4 (or user size 1:1) draws one pixel a font unit (capitals 21
//     units); sizes 1..10 scale by 3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 5/2, 3, 4; SmallFont is
//     half that. TextHeight is 27 units (6 above the capitals to the baseline); bottom
//     justification puts the baseline on the position.
//   Vertical text is the horizontal layout turned a quarter turn counter-clockwise about
//     the position: it reads upwards, and the tops of the glyphs face left.
void OutText(std::string_view text);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

}  // namespace gfx

// The test card's drawing, its clock and the program around them.
#include "testcard/testcard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fonts.h"
#include "platform/graph.h"
#include "platform/screen.h"

namespace testcard {
namespace {

CardState g_card;

void Pen(int colour, uint16_t pattern) {
  gfx::SetColour(colour);
  gfx::SetLineStyle(gfx::UserBitLn, pattern, gfx::NormWidth);
}

// A horizontal line from x1 to x2 (in that direction: the pattern starts at x1).
void Row(int y, int x1, int x2, int colour, uint16_t pattern) {
  Pen(colour, pattern);
  gfx::Line(x1, y, x2, y);
}

// ODD on odd rows, EVEN on even rows: alternating rows give a checkerboard.
uint16_t Checker(int y) { return (y & 1) ? kOdd : kEven; }

// The coloured bars beside the disc. Each row of `firstRow..lastRow` gets the base colour
// over the whole width; then rows r = firstRow, firstRow + 2, ... get `oddColour` drawn
// with ODD and rows r + 1 (while still in the range) `evenColour` drawn with EVEN.
struct SideBar {
  int x1, x2;
  int firstRow, lastRow;
  uint8_t base, oddColour, evenColour;
};
constexpr SideBar kSideBars[] = {
    //  x1   x2  first last base odd even
    {43, 78, 38, 239, 11, 0, 12},     // upper left: green, black and blue
    {561, 596, 38, 239, 11, 10, 0},   // upper right: green, red and black
    {43, 78, 240, 443, 10, 14, 0},    // lower left: red, magenta and black
    {561, 596, 240, 443, 12, 14, 13}, // lower right: blue, magenta and cyan
    {79, 115, 38, 110, 12, 13, 13},   // top corners: blue under magenta
    {524, 560, 38, 110, 12, 13, 13},
    {79, 115, 371, 443, 15, 0, 0},    // bottom corners: yellow under black
    {524, 560, 371, 443, 15, 0, 0},
};

void DrawSideBar(const SideBar& b) {
  for (int y = b.firstRow; y <= b.lastRow; ++y) Row(y, b.x1, b.x2, b.base, kSolid);
  for (int r = b.firstRow; r <= b.lastRow; r += 2) {
    Row(r, b.x1, b.x2, b.oddColour, kOdd);
    if (r + 1 <= b.lastRow) Row(r + 1, b.x1, b.x2, b.evenColour, kEven);
  }
}

void VLine(int x, int y1, int y2, int colour) {
  gfx::SetColour(colour);
  gfx::Line(x, y1, x, y2);
}

// The four grey sweeps between rows 259 and 332: one column a colour, the colour walking
// up and down the grey scale. `skip` lists levels stepped over; at a `turn` level the
// direction reverses.
void Sweep(int x1, int x2, int k, int d, std::initializer_list<int> skip,
           std::initializer_list<int> turn) {
  gfx::SetLineStyle(gfx::UserBitLn, kSolid, gfx::NormWidth);
  auto in = [](std::initializer_list<int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
  };
  for (int x = x1; x <= x2; ++x) {
    VLine(x, 259, 332, k);
    k += d;
    if (in(skip, k)) k += d;
    if (in(turn, k)) d = -d;
  }
}

void TextAt(int x, int y, const char* text, gfx::HJustify h, gfx::VJustify v) {
  gfx::SetTextJustify(h, v);
  gfx::OutTextXY(x, y, text);
}

void PutAt(int x, int y, const std::vector<uint8_t>& image) {
  gfx::PutImage(x, y, image.data(), image.size(), gfx::CopyPut);
}

std::vector<uint8_t> Capture(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> image(gfx::ImageSize(x1, y1, x2, y2));
  gfx::GetImage(x1, y1, x2, y2, image.data(), image.size());
  return image;
}

// A digit pair: the tens (or the blank cell) and the units.
void DrawPair(int tensX, int unitsX, int value, bool blankZero) {
  const CardState& c = g_card;
  const int tens = value / 10 % 10;
  PutAt(tensX, kClockTop, tens == 0 && blankZero ? c.blankImage : c.digitImage[tens]);
  PutAt(unitsX, kClockTop, c.digitImage[value % 10]);
}

bool SansSerifPresent() {
  for (char d = '0'; d <= '9'; ++d)
    if (!fonts::FindGlyph(fonts::kSansSerif, static_cast<uint8_t>(d))) return false;
  return fonts::FindGlyph(fonts::kSansSerif, ':') != nullptr;
}

}  // namespace

CardState& Card() { return g_card; }
void ResetCard() { g_card = CardState{}; }

int HalfWidth(int y) {
  const double dy = 240 - y;
  return static_cast<int>(std::lround(std::sqrt(220.0 * 220.0 - dy * dy)));
}

void SetCardColours() {
  platform::Screen& s = platform::TheScreen();
  for (int i = 0; i < 16; ++i) {
    s.palette[i] = static_cast<uint8_t>(i);
    s.dac[i] = kCardColours[i];
  }
}

void CaptureClockImages() {
  CardState& c = g_card;
  gfx::SetUserCharSize(7, 6, 1, 1);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  gfx::SetTextJustify(gfx::HCenterText, gfx::TopText);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  for (int i = 0; i < 10; ++i) {
    gfx::Bar(0, 6, 17, 28);
    gfx::SetColour(9);
    const char digit[2] = {static_cast<char>('0' + i), 0};
    gfx::OutTextXY(10, 0, digit);
    c.digitImage[i] = Capture(0, 6, 17, 28);
  }
  gfx::Bar(0, 6, 17, 28);
  gfx::SetColour(9);
  gfx::OutTextXY(4, -9, ":");
  c.colonImage = Capture(0, 0, 5, 28);
  gfx::ClearDevice();
  c.blankImage = Capture(0, 6, 17, 28);
}

void DrawCard() {
  // Background: grey 5 with a white grid of 37-pixel squares.
  gfx::SetFillStyle(gfx::SolidFill, 5);
  gfx::Bar(5, 0, 634, 479);
  Pen(9, kSolid);
  for (int i = 0; i <= 17; ++i) gfx::Line(5 + 37 * i, 0, 5 + 37 * i, 479);
  for (int j = 0; j <= 13; ++j) gfx::Line(5, 37 * j, 634, 37 * j);
  gfx::Line(5, 479, 634, 479);

  for (const SideBar& b : kSideBars) DrawSideBar(b);

  // The black disc, its yellow segment below row 407 and the checkered stub under it.
  Pen(0, kSolid);
  gfx::Circle(320, 240, 220);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::FloodFill(320, 240, 0);
  Pen(15, kSolid);
  gfx::Arc(320, 240, 229, 311, 220);
  gfx::Line(176, 407, 464, 407);
  gfx::SetFillStyle(gfx::SolidFill, 15);
  gfx::FloodFill(320, 410, 15);
  for (int y = 407; y <= 459; ++y) Row(y, 301, 337, 0, kSolid);
  for (int y = 407; y <= 459; ++y) Row(y, 301, 337, 10, Checker(y));
  Row(460, 304, 334, 0, kEven);
  Row(460, 304, 334, 10, kOdd);

  // The white band across the disc with the black name field.
  for (int y = 370; y <= 406; ++y) Row(y, 319 - HalfWidth(y), 320 + HalfWidth(y), 9, kSolid);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Bar(209, 370, 430, 406);
  gfx::SetColour(9);
  gfx::SetUserCharSize(5, 3, 5, 4);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, gfx::UserCharSize);
  TextAt(320, 385, "  T V  ", gfx::HCenterText, gfx::VCenterText);

  // The grey scale: a white end on the right and eight bars from grey 1 to white.
  for (int y = 333; y <= 369; ++y) Row(y, 320 + HalfWidth(y), 463, 9, kSolid);
  for (int i = 0; i <= 7; ++i)
    for (int y = 333; y <= 369; ++y) Row(y, 167 + 37 * i, 204 + 37 * i, i + 1, kSolid);

  // Sweeps; columns 278, 355 and 356 stay as they are.
  Sweep(135, 207, 0, +1, {}, {9, 0});
  Sweep(208, 277, 1, +1, {5}, {1, 9});
  Sweep(279, 354, 0, +1, {1, 3, 5, 7}, {0, 9});
  Sweep(357, 429, 0, +3, {}, {0, 9});
  for (int y = 259; y <= 332; ++y) Row(y, 431, 504, 9, kOdd);

  // The colour band: yellow on the left, then five checkered hues.
  for (int y = 148; y <= 221; ++y) Row(y, 320 - HalfWidth(y), 171, 15, kSolid);
  for (int y = 148; y <= 221; ++y) {
    const uint16_t p = Checker(y);
    Row(y, 468, 320 + HalfWidth(y), 12, p);
    Row(y, 172, 245, 13, p);
    Row(y, 246, 319, 11, p);
    Row(y, 320, 393, 14, p);
    Row(y, 394, 468, 10, p);
  }

  // The centre: a black column, the white cross and the ticks of the clock row.
  for (int y = 185; y <= 295; ++y) Row(y, 301, 337, 0, kSolid);
  Pen(9, kSolid);
  gfx::Line(100, 240, 540, 240);
  gfx::Line(320, 185, 320, 295);
  for (int j = 0; j <= 11; ++j) gfx::Line(116 + 37 * j, 222, 116 + 37 * j, 258);

  // Grey 7 blocks above the colour band.
  for (int y = 111; y <= 147; ++y) {
    Row(y, std::max(320 - HalfWidth(y), 139), 165, 7, kSolid);
    for (int j = 0; j <= 5; ++j) Row(y, 191 + 52 * j, 217 + 52 * j, 7, kSolid);
    if (320 + HalfWidth(y) >= 503) Row(y, 503, 320 + HalfWidth(y), 7, kSolid);
  }

  // The white block with its black double line, the white cap of the disc and the black
  // name field in it.
  Pen(9, kSolid);
  gfx::SetFillStyle(gfx::SolidFill, 9);
  gfx::Rectangle(209, 74, 430, 110);
  gfx::FloodFill(210, 75, 9);
  VLine(227, 74, 110, 0);
  VLine(228, 74, 110, 0);
  gfx::SetColour(9);
  gfx::Arc(320, 240, 49, 130, 220);
  gfx::Line(176, 73, 464, 73);
  gfx::FloodFill(320, 37, 9);
  gfx::Line(175, 74, 465, 74);
  gfx::SetColour(0);
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Rectangle(246, 37, 393, 73);
  gfx::FloodFill(247, 38, 0);
  gfx::SetColour(9);
  gfx::SetTextStyle(gfx::SansSerifFont, gfx::HorizDir, 4);
  TextAt(320, 37, " TVP 1 ", gfx::HCenterText, gfx::TopText);
}

void DrawClockFace() {
  gfx::SetFillStyle(gfx::SolidFill, 0);
  gfx::Bar(355, 222, 509, 258);
  for (int x : kColonX) PutAt(x, kClockTop, g_card.colonImage);
  g_card.lastHour = 25;
  g_card.lastMinute = 61;
  g_card.lastSecond = 61;
}

void UpdateClock(const platform::TimeOfDay& t) {
  CardState& c = g_card;
  if (t.hour != c.lastHour) {
    DrawPair(kHourTensX, kHourUnitsX, t.hour, true);
    c.lastHour = t.hour;
  }
  if (t.minute != c.lastMinute) {
    DrawPair(kMinuteTensX, kMinuteUnitsX, t.minute, false);
    c.lastMinute = t.minute;
  }
  if (t.second != c.lastSecond) {
    DrawPair(kSecondTensX, kSecondUnitsX, t.second, false);
    c.lastSecond = t.second;
  }
}

void PatternMain(int argc, char** argv) {
  platform::Start(argc, argv, "PATTERN2");
  if (!SansSerifPresent()) platform::ConsoleLine("Blad inicjalizacji fontu !!! ");
  if (!platform::EnterGraphics(platform::VideoMode::Vga640x480x16)) {
    // -2: no graphics device found, the start's error for a display that cannot be had.
    platform::ConsoleLine("Blad nr " + std::to_string(-2));
    platform::Exit(1);
  }
  gfx::InitGraph();
  SetCardColours();
  CaptureClockImages();
  DrawCard();
  DrawClockFace();

  // Once a second the clock; in between the program rests in short pauses that a key
  // ends, so it neither spins nor lags behind a key by more than a moment.
  constexpr uint32_t kRestMs = 50;
  while (!platform::KeyPressed()) {
    const platform::TimeOfDay t = platform::Clock();
    UpdateClock(t);
    uint32_t left = static_cast<uint32_t>(100 - t.hundredths) * 10;
    while (left > 0 && !platform::KeyPressed()) {
      const uint32_t step = std::min(left, kRestMs);
      platform::Delay(step);
      left -= step;
    }
  }
  platform::ReadKey();
  platform::Exit(0);
}

}  // namespace testcard

// PATTERN2: the television test card with its running clock.
//
// Drawing order, as PatternMain runs it on a 640x480 16-colour screen:
//   SetCardColours()       the card's own 16 colours (a grey scale 0..9 and six hues)
//   CaptureClockImages()   digits, colon and blank drawn at the top left and captured
//   DrawCard()             grid, side bars, disc, arcs, fills, bars, sweeps and texts
//   DrawClockFace()        the clock's black field and its two colons
//   UpdateClock(time)      once a second: only the digit pairs that changed
// The program ends on a key. Each step is a function so that tests can draw one screen
// and look at its pixels.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace testcard {

// 6-bit red, green, blue of colours 0..15; colour i sits in palette register i.
constexpr std::array<std::array<uint8_t, 3>, 16> kCardColours = {{
    {0, 0, 0},    {7, 7, 7},    {14, 14, 14}, {21, 21, 21},  // black, greys 1..3
    {28, 28, 28}, {35, 35, 35}, {42, 42, 42}, {49, 49, 49},  // greys 4..7
    {56, 56, 56}, {63, 63, 63}, {63, 21, 21}, {21, 63, 21},  // grey 8, white, red, green
    {21, 21, 63}, {21, 63, 63}, {63, 21, 63}, {46, 46, 0},   // blue, cyan, magenta, yellow
}};
static_assert(kCardColours.size() == 16);

// User line patterns: every pixel, and every other pixel in the two complementary phases.
constexpr uint16_t kSolid = 0xFFFF;
constexpr uint16_t kOdd = 0xAAAA;
constexpr uint16_t kEven = 0x5555;

// The clock's digit cells (top-left corners) and colons.
constexpr int kClockTop = 228;
constexpr int kHourTensX = 359, kHourUnitsX = 379;
constexpr int kMinuteTensX = 407, kMinuteUnitsX = 427;
constexpr int kSecondTensX = 455, kSecondUnitsX = 475;
constexpr int kColonX[2] = {399, 447};
constexpr int kDigitWidth = 18, kDigitHeight = 23;   // the area (0, 6)-(17, 28)
constexpr int kColonWidth = 6, kColonHeight = 29;    // the area (0, 0)-(5, 28)

struct CardState {
  std::array<std::vector<uint8_t>, 10> digitImage;
  std::vector<uint8_t> blankImage;
  std::vector<uint8_t> colonImage;
  int lastHour = 25, lastMinute = 61, lastSecond = 61;  // never a time: all drawn first
};

CardState& Card();
void ResetCard();

// Half the width of the disc (radius 220 about row 240) at row y, rounded.
int HalfWidth(int y);

void SetCardColours();
void CaptureClockImages();
void DrawCard();
void DrawClockFace();
void UpdateClock(const platform::TimeOfDay& t);

// The whole program; does not return.
[[noreturn]] void PatternMain(int argc, char** argv);

}  // namespace testcard

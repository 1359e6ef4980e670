// What a page offers after its commands have run: the explanation balloon of a hot area,
// the recolouring of everything inside a hot area, the two section moves ("<<<" and the
// slider at the right edge) and the timed blanking of the display.
#pragma once
#include <cstdint>
#include <string_view>

namespace tvt {

constexpr uint32_t kRecolourMemory = 74000;

// Shows the four balloon lines of hot area n next to its centre and waits until a key or
// a press outside the area dismisses it (that event is not acted on).
void ShowBalloon(uint8_t n);
// Every pixel of colour `from` inside hot area n (edges included) becomes `to`.
void RecolourArea(uint8_t n, uint8_t from, uint8_t to);
// The start of the section that holds p, or of the one before when p starts a section;
// 0 (leave the lesson) when there is none.
uint16_t PreviousSection(uint16_t p);
// The section chosen on the slider, or p when the press falls outside it.
uint16_t SectionSlider(uint16_t p);
// Darkens the display for s seconds (18 ticks a second) and returns at once; a second
// call while dark restarts the count with the new limit.
void BlankDisplayFor(uint16_t s);
// A picture (NAME.CGV) at the page's pen in its ink colour, with its hot areas; false when
// it could not be drawn (DrawPictureAt).
bool DrawPicture(std::string_view fileName);

}  // namespace tvt

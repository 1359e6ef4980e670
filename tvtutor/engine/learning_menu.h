// The learning block's topic menu: 21 topic buttons in three columns under the headings
// of the topic groups, "WSTĘP" (the introduction) and "MENU". A chosen topic runs its
// lesson; afterwards the menu draws itself again.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/mazovia.h"

namespace tvt {

// Labels of topic buttons 1..21 (button r stands for topic entry r + 1).
inline constexpr std::array<std::string_view, 21> kTopicButtonLabels = {
    MZ("Schemat blokowy"), MZ("Głowica w.cz."),  MZ("Blok p.cz."),     MZ("Blok wizji"),
    MZ("Blok fonii"),      MZ("Synchronizacja"), MZ("Odchylanie"),     MZ("Różnice"),
    MZ("Tor luminancji"),  MZ("Chrominancja"),   MZ("SECAM i PAL"),    MZ("Kineskopy"),
    MZ("Kineskop DELTA"),  MZ("Kineskop PIL"),   MZ("Uszkodzenia"),    MZ("Kamery TV"),
    MZ("Obrazy kontrolne"), MZ("TV satelitarna"), MZ("Parametry TV"),  MZ("Stereo"),
    MZ("Anteny TV"),
};

// The two heading lines of a column of topic buttons (0 monochrome, 1 colour, 2 other),
// at the rows each menu puts them.
void DrawTopicHeadings(int column, int16_t firstRow, int16_t secondRow);

// Draws topic buttons 1..21, each column after its pair of headings drawn by `headings`
// (column 0, 1, 2).
void DrawTopicButtons(void (*headings)(int column));

// After a script asked for it (REQUEST_GRAPHICS_RESET, an outside program changed the
// screen mode): the 640x480 screen again, the pointer shown with its hand picture.
void RestoreGraphicsIfPending();

// One event of a topic menu: Tab, Right and Down move the focus forward by `next`, Up and
// Left backward; Enter chooses the focused button, Esc `escButton`, a left or right press
// the button it confirms. The chosen button, or 0.
uint8_t ReadMenuChoice(uint8_t& focus, uint8_t (*next)(uint8_t focus, bool forward),
                       uint8_t escButton);

// The focus cycle of the learning menu: 22 -> 1 -> ... -> 21 -> 23 -> 22.
uint8_t NextLearningFocus(uint8_t focus, bool forward);

void LearningMenu();

}  // namespace tvt

// Widgets of the graphics screens: framed rectangles, raised buttons with a focus ring,
// dialog windows, centred text and the two modal boxes.
//
// Buttons are not objects: DrawButton appends its rectangle and colours to ButtonTable
// and TrackButtons hit-tests a press against a range of entries, showing the button
// pressed while the pointer stays on it. Screens reset ButtonCount when they rebuild;
// boxes push their buttons and pop them when they close.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tvt {

struct ButtonRec {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int16_t Outline = 0, Face = 0, ShadowEdge = 0;
};

constexpr int kMaxButtons = 53;

struct WidgetState {
  std::array<ButtonRec, kMaxButtons + 1> ButtonTable{};  // entries 1..53; 0 is no button
  uint8_t ButtonCount = 0;
  // The press slot: the whole button as it was before it was shown pressed.
  bool pressSaved = false;
  std::vector<uint8_t> pressImage;
};

WidgetState& Widgets();
void ResetWidgets();

void DrawFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outline, int16_t face);
void DrawButton(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outline, int16_t face,
                int16_t light, int16_t shadow, std::string_view label);
void FocusButton(uint8_t i);
void UnfocusButton(uint8_t i);
uint8_t TrackButtons(uint8_t first, uint8_t last, int16_t x, int16_t y);
void PressButton(uint8_t i);
void ReleaseButton(uint8_t i);
void CentreText(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour,
                std::string_view text);
void DrawWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::string_view title,
                bool shadow);
void NoticeBox(std::string_view message, std::string_view title, bool save);
bool AskBox(std::string_view question, std::string_view title, std::string_view first,
            std::string_view second, bool save);
[[noreturn]] void FatalError(std::string_view message);

}  // namespace tvt

// The application palette: 63 attributes addressed by entry number, in three versions
// chosen by the kind of screen. Widgets draw with entry numbers only.
#pragma once
#include <array>
#include <cstdint>

#include "textui/backend.h"

namespace textui {

// Entry numbers, by the element that uses them.
namespace pal {
constexpr int Desktop = 1;
constexpr int MenuNormal = 2, MenuDisabled = 3, MenuShortcut = 4, MenuSelected = 5,
              MenuSelDisabled = 6, MenuSelShortcut = 7;
// A window's entries are its base + offset: blue windows 8, cyan 16, grey 24.
constexpr int BlueWindow = 8, CyanWindow = 16, GreyWindow = 24;
constexpr int WinFramePassive = 0, WinFrameActive = 1, WinFrameIcon = 2, WinBarPage = 3,
              WinBarControls = 4, WinText = 5, WinTextSelected = 6;
constexpr int DlgFramePassive = 32, DlgFrameActive = 33, DlgFrameIcon = 34,
              DlgBarPage = 35, DlgBarControls = 36, StaticText = 37, LabelNormal = 38,
              LabelSelected = 39, LabelShortcut = 40, ButtonNormal = 41,
              ButtonDefault = 42, ButtonSelected = 43, ButtonDisabled = 44,
              ButtonShortcut = 45, ButtonShadow = 46, ClusterNormal = 47,
              ClusterSelected = 48, ClusterShortcut = 49, InputNormal = 50,
              InputSelected = 51, InputArrows = 52, HistoryArrow = 53, HistorySides = 54,
              HistBarPage = 55, HistBarControls = 56, ListNormal = 57, ListFocused = 58,
              ListSelected = 59, ListDivider = 60, InfoPane = 61, ClusterDisabled = 62;
}  // namespace pal

using Palette = std::array<uint8_t, 64>;  // index 0 unused
const Palette& PaletteFor(PaletteKind k);

}  // namespace textui

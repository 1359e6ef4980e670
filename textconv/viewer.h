// The viewer window: one window over the whole desktop with both scroll bars, its
// interior drawing the loaded lines converted to the screen standard row by row.
#pragma once
#include "textui/views.h"

namespace tekslad {

// The interior: 78 x 21 cells of the window, the offsets taken from the scroll bars.
class ViewerInterior : public textui::Scroller {
 public:
  ViewerInterior(textui::Rect r, textui::ScrollBar* h, textui::ScrollBar* v)
      : Scroller(r, h, v) {}
  void Draw(textui::Canvas& c) override;
};

// Replaces the viewer window by a new one for the loaded lines.
void ShowViewer();
// The messages after a load: the window or "Brak pliku", then the truncation notices.
void ReportLoad();
// F2: the file dialog, then load and show the chosen file.
void OpenFile();

}  // namespace tekslad

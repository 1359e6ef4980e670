#include "tvtutor/toolkit/widgets.h"

#include "platform/graph.h"
#include "platform/platform.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/icons.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/sound.h"
#include "tvtutor/toolkit/text.h"

namespace tvt {

namespace {
WidgetState g_widgets;

bool Inside(const ButtonRec& b, int x, int y) {
  return b.X1 <= x && x <= b.X2 && b.Y1 <= y && y <= b.Y2;
}
}  // namespace

WidgetState& Widgets() { return g_widgets; }
void ResetWidgets() { g_widgets = WidgetState{}; }

void DrawFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outline, int16_t face) {
  const int colour = gfx::GetColour();
  gfx::SetFillStyle(gfx::SolidFill, face);
  gfx::SetColour(outline);
  gfx::Bar3D(x1, y1, x2, y2, 0, false);
  gfx::SetColour(colour);
}

void DrawButton(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t outline, int16_t face,
                int16_t light, int16_t shadow, std::string_view label) {
  if (g_widgets.ButtonCount < kMaxButtons) {
    ButtonRec& b = g_widgets.ButtonTable[++g_widgets.ButtonCount];
    b = ButtonRec{x1, y1, x2, y2, outline, face, shadow};
  }
  DrawFrame(x1, y1, x2, y2, outline, face);
  gfx::SetColour(light);
  gfx::Line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  gfx::Line(x1 + 2, y1 + 2, x2 - 2, y1 + 2);
  gfx::Line(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
  gfx::Line(x1 + 2, y1 + 2, x1 + 2, y2 - 2);
  gfx::SetColour(shadow);
  gfx::Line(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  gfx::Line(x2 - 2, y1 + 2, x2 - 2, y2 - 2);
  gfx::Line(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
  gfx::Line(x1 + 2, y2 - 2, x2 - 2, y2 - 2);
  if (!label.empty()) {
    gfx::SetColour(0);
    gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
    PolishOutTextXY(static_cast<int16_t>(x1 + (x2 - x1 - gfx::TextWidth(label)) / 2),
                    static_cast<int16_t>(y1 + (y2 - y1) / 2 - 3), label);
  }
}

namespace {
void Ring(uint8_t i, int colour) {
  if (i == 0 || i > kMaxButtons) return;
  const ButtonRec& b = g_widgets.ButtonTable[i];
  gfx::SetColour(colour);
  gfx::Rectangle(b.X1 - 1, b.Y1 - 1, b.X2 + 1, b.Y2 + 1);
  gfx::Rectangle(b.X1 - 2, b.Y1 - 2, b.X2 + 2, b.Y2 + 2);
}
}  // namespace

void FocusButton(uint8_t i) {
  HideMouse();
  Ring(i, 15);
  ShowMouse();
}

void UnfocusButton(uint8_t i) {
  HideMouse();
  Ring(i, 9);
  ShowMouse();
}

void PressButton(uint8_t i) {
  const ButtonRec b = g_widgets.ButtonTable[i];
  PressChirp();
  g_widgets.pressImage.resize(gfx::ImageSize(b.X1, b.Y1, b.X2, b.Y2));
  gfx::GetImage(b.X1, b.Y1, b.X2, b.Y2, g_widgets.pressImage.data(), g_widgets.pressImage.size());
  g_widgets.pressSaved = true;
  std::vector<uint8_t> inner(gfx::ImageSize(b.X1 + 7, b.Y1 + 3, b.X2 - 7, b.Y2 - 3));
  gfx::GetImage(b.X1 + 7, b.Y1 + 3, b.X2 - 7, b.Y2 - 3, inner.data(), inner.size());
  const int colour = gfx::GetColour();
  DrawFrame(b.X1, b.Y1, b.X2, b.Y2, b.Outline, b.Face);
  gfx::SetColour(b.ShadowEdge);
  gfx::Line(b.X1 + 1, b.Y1 + 1, b.X2 - 1, b.Y1 + 1);
  gfx::Line(b.X1 + 1, b.Y1 + 1, b.X1 + 1, b.Y2 - 1);
  gfx::PutImage(b.X1 + 9, b.Y1 + 5, inner.data(), inner.size(), gfx::CopyPut);
  gfx::SetColour(colour);
}

void ReleaseButton(uint8_t i) {
  const ButtonRec& b = g_widgets.ButtonTable[i];
  ReleaseChirp();
  if (g_widgets.pressSaved)
    gfx::PutImage(b.X1, b.Y1, g_widgets.pressImage.data(), g_widgets.pressImage.size(),
                  gfx::CopyPut);
  g_widgets.pressImage.clear();
  g_widgets.pressSaved = false;
}

uint8_t TrackButtons(uint8_t first, uint8_t last, int16_t x, int16_t y) {
  if (first > last || first == 0) return 0;
  if (last > g_widgets.ButtonCount) last = g_widgets.ButtonCount;
  uint8_t h = 0;
  for (int i = first; i <= last; ++i)
    if (Inside(g_widgets.ButtonTable[i], x, y)) {
      h = static_cast<uint8_t>(i);
      break;
    }
  if (h == 0) return 0;

  HideMouse();
  PressButton(h);
  ShowMouse();
  bool inside = true;
  bool releasedOutside = false;
  for (;;) {
    MouseState m;
    ReadMouse(m);
    const bool now = Inside(g_widgets.ButtonTable[h], m.X, m.Y);
    if (now != inside) {
      HideMouse();
      if (now) {
        PressButton(h);
        releasedOutside = false;
      } else {
        ReleaseButton(h);
        releasedOutside = true;
      }
      ShowMouse();
      inside = now;
    }
    if (m.Buttons == 0) break;
    platform::WaitInput(true);
  }
  if (releasedOutside) return 0;
  HideMouse();
  ReleaseButton(h);
  ShowMouse();
  return h;
}

void CentreText(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour,
                std::string_view text) {
  HideMouse();
  gfx::SetColour(colour);
  const int x = x1 + 1 + (x2 - x1 - gfx::TextWidth(text)) / 2;
  const int y = y1 + 1 + (y2 - y1 - gfx::TextHeight(text)) / 2;
  PolishOutTextXY(static_cast<int16_t>(x), static_cast<int16_t>(y), text);
  ShowMouse();
}

void DrawWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::string_view title,
                bool shadow) {
  HideMouse();
  DrawFrame(x1, y1, x2, y2, 0, 7);
  gfx::SetColour(15);
  gfx::Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  gfx::SetColour(0);
  gfx::Rectangle(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
  gfx::SetFillStyle(gfx::SolidFill, 6);
  gfx::Bar(x1 + 3, y1 + 3, x2 - 3, y1 + 24);
  gfx::SetColour(15);
  gfx::SetTextStyle(gfx::DefaultFont, gfx::HorizDir, 1);
  PolishOutTextXY(static_cast<int16_t>(x1 + (x2 - x1 - gfx::TextWidth(title)) / 2),
                  static_cast<int16_t>(y1 + 10), title);
  if (shadow) {
    gfx::SetFillStyle(gfx::SolidFill, 0);
    gfx::Bar(x2 + 1, y1 + 12, x2 + 11, y2 + 11);
    gfx::Bar(x1 + 10, y2 + 1, x2 + 11, y2 + 11);
  }
  ShowMouse();
}

void NoticeBox(std::string_view message, std::string_view title, bool save) {
  const KeepTextState program(true);
  HideMouse();
  if (save) SaveBand(191, 312);
  DrawWindow(180, 190, 460, 300, title, true);
  gfx::PutImage(195, 225, Icons().InfoPicture.data(), Icons().InfoPicture.size(), gfx::CopyPut);
  CentreText(225, 235, 450, 245, 15, message);
  DrawButton(280, 265, 360, 285, 0, 12, 15, 6, "OK");
  ShowMouse();
  const uint8_t ok = Widgets().ButtonCount;
  for (;;) {
    WaitEvent(WaitAny);
    const EventGlobals& e = Events();
    if (e.EventKey == 0x1C0D) break;
    if (TrackButtons(ok, ok, e.EventX, e.EventY) == ok) break;
  }
  --g_widgets.ButtonCount;
  if (save) {
    HideMouse();
    RestoreBand(191);
    ShowMouse();
  }
}

bool AskBox(std::string_view question, std::string_view title, std::string_view first,
            std::string_view second, bool save) {
  const KeepTextState program(true);
  HideMouse();
  if (save) SaveBand(191, 312);
  DrawWindow(180, 190, 460, 300, title, true);
  CentreText(190, 235, 450, 245, 15, question);
  DrawButton(220, 265, 305, 285, 0, 12, 15, 6, first);
  DrawButton(335, 265, 420, 285, 0, 7, 15, 6, second);
  ShowMouse();
  const uint8_t b2 = g_widgets.ButtonCount;
  const uint8_t b1 = static_cast<uint8_t>(b2 - 1);
  uint8_t r = 0;
  do {
    WaitEvent(WaitPointer);
    r = TrackButtons(b1, b2, Events().EventX, Events().EventY);
  } while (r != b1 && r != b2);
  g_widgets.ButtonCount = static_cast<uint8_t>(g_widgets.ButtonCount - 2);
  if (save) {
    HideMouse();
    RestoreBand(191);
    ShowMouse();
  }
  return r == b1;
}

void FatalError(std::string_view message) {
  platform::ConsoleWrite("\r\n");
  platform::ConsoleLine(message);
  platform::Exit(0);
}

}  // namespace tvt

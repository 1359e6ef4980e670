/*
 * Ties a loaded text to the screen: a file name is chosen, its lines are loaded into the shared
 * text state, and a fresh window shows them through scroll bars. Loading fills the state before
 * the window is built, because the scroll range is taken from the line count at that moment.
 * Drawing reads the state again for every row and keeps no copy of its own.
 */
#include "textconv/viewer.h"

#include "platform/mazovia.h"
#include "textconv/app.h"
#include "textconv/codepages.h"
#include "textconv/textfile.h"
#include "textui/filedlg.h"

namespace tekslad {

using textconv::text;

void ViewerInterior::Draw(textui::Canvas& c) {
  const int w = bounds.Width(), h = bounds.Height();
  const uint8_t a = textui::Attr(textui::pal::BlueWindow + textui::pal::WinText);
  for (int y = 0; y < h; ++y) {
    c.Fill(textui::Rect{0, y, w, y + 1}, ' ', a);
    // Rows below the last line get an empty string from RowText, so the blanks just filled in stay
    // visible.
    c.Text(0, y, textconv::RowText(text, dy() + y, dx(), w), a, w);
  }
}

void ShowViewer() {
  textui::App* app = textui::TheApp();
  if (!app) return;
  if (shell.ViewerWindow) {
    app->desktop.Remove(shell.ViewerWindow);
    shell.ViewerWindow = nullptr;
  }
  std::string title = textconv::ConvertUiText(textconv::UpperAscii(NameForUi(text.FileName)));
  auto win = std::make_unique<textui::Window>(textui::Rect{0, 0, 80, 23}, title,
                                              textui::pal::BlueWindow, 0);
  using textui::pal::BlueWindow;
  auto* hbar = win->StandardScrollBar(false, BlueWindow + textui::pal::WinBarPage,
                                      BlueWindow + textui::pal::WinBarControls);
  auto* vbar = win->StandardScrollBar(true, BlueWindow + textui::pal::WinBarPage,
                                      BlueWindow + textui::pal::WinBarControls);
  hbar->keyboard = vbar->keyboard = true;
  auto* inner = win->Add<ViewerInterior>(textui::Rect{1, 1, 79, 22}, hbar, vbar);
  inner->SetLimit(textconv::kViewColumns, text.LineCount);
  inner->Focus();
  // The raw pointer is taken before the move, which leaves win empty; the desktop owns the window
  // from then on.
  shell.ViewerWindow = win.get();
  app->desktop.Insert(std::move(win));
  shell.ViewerWindow->Focus();
}

void ReportLoad() {
  if (text.FileLoaded) {
    ShowViewer();
  } else {
    std::string name = textconv::UpperAscii(NameForUi(text.FileName));
    Inform(textconv::ConvertUiText(textconv::MissingFileMessage(name)));
  }
  std::string_view why = textconv::TruncationMessage(text.TruncationReason);
  if (!why.empty()) Inform(textconv::ConvertUiText(why));
}

// A cancelled dialog returns before anything changes, so the old file stays loaded and shown.
void OpenFile() {
  std::string path;
  if (!textui::RunFileDialog(textconv::ConvertUiText(MZ("Odczyt pliku")), "*.*", 100, path))
    return;
  text.FileName = path;
  textconv::FreeLines(text);
  textconv::LoadTextFileWithMemory(text, LineMemory());
  ReportLoad();
}

}  // namespace tekslad

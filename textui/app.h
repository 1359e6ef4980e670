// The application frame: the menu bar on row 0, the desktop on rows 1..23, the status
// line on row 24, and the loop that draws the grid, waits for an event and routes it.
//
//   App app(menus, statusItems, hint);   // backend open, palette and charset settled
//   app.Run();                           // until cmQuit; commands reach HandleCommand
//
// Modal dialogs run in nested loops (Exec), so a command handler can ask questions and
// show messages in line. Keys of the menu items and of the status line work at any time
// outside a modal dialog, also with the menu closed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textui/backend.h"
#include "textui/views.h"

namespace textui {

struct MenuItem {
  std::string text;      // with ~hot~ letter; empty for a separator line
  std::string keyText;   // shown at the right ("F2")
  uint16_t key = 0;      // works at any time
  uint16_t command = 0;
  std::vector<MenuItem> sub;  // a submenu instead of a command
};

struct StatusItem {
  std::string text;  // "~Alt+Z~ Zakończenie"
  uint16_t key = 0;
  uint16_t command = 0;
};

// Program-wide state of the layer, reset by a test with ResetUi.
struct UiState {
  PaletteKind palette = PaletteKind::Colour;
  std::string (*filter)(std::string_view) = nullptr;
  std::vector<std::pair<int, std::vector<std::string>>> histories;
};
UiState& Ui();
void ResetUi();

// Conversion of the layer's own texts (stored in Mazovia), installed by the program.
void SetTextFilter(std::string (*filter)(std::string_view));
std::string UiText(std::string_view mazovia);

enum class BoxKind : uint8_t { Warning, Error, Information, Confirmation };
enum BoxButtons : uint8_t { kYes = 1, kNo = 2, kOK = 4, kCancel = 8 };

class App {
 public:
  App(std::vector<MenuItem> menus, std::vector<StatusItem> status, std::string hint);
  virtual ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void Run();
  // The program's command dispatch; the default ends the loop on cmQuit.
  virtual void HandleCommand(uint16_t command);
  // Runs a dialog modally over everything; returns the command that ended it.
  uint16_t Exec(Dialog& d);
  void Quit() { quit_ = true; }

  // Draws everything into the grid and presents it.
  void Redraw();
  // Opens the menu bar (at item `index`, -1 for the first with nothing dropped).
  void MenuLoop(int index, bool drop);

  Grid grid;
  Group desktop{Rect{0, 1, kCols, kRows - 1}};
  std::vector<MenuItem> menus;
  std::vector<StatusItem> status;
  std::string hint;
  int hintColumn = 36;

  // Overlays drawn by the loops of menus and the disk-error line.
  std::function<void(Canvas&)> overlay;

 private:
  void Route(Event& e, Group* modal);
  bool GlobalKey(uint16_t key);
  int BarItemAt(int x) const;
  void DrawMenuBar(Canvas& c, int selected);
  void DrawStatus(Canvas& c);
  std::vector<Group*> modals_;
  bool quit_ = false;
};

App* TheApp();

// A message box: 40 x 9, centred, the text from (3, 2) to (38, 6); returns the command
// of the button chosen (cm::Cancel for Esc).
uint16_t MessageBox(std::string_view text, BoxKind kind, uint8_t buttons);

// The disk-error line on the bottom row; true for Enter (retry), false for Esc.
bool DiskErrorLine(std::string_view text);

// Which of `menus` (at any depth) has `key`; 0 for none.
uint16_t MenuCommandForKey(const std::vector<MenuItem>& menus, uint16_t key);

}  // namespace textui

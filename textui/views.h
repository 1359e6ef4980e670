// The widgets of the windowing layer. A View owns a rectangle in its owner's coordinates
// and draws itself only into the Canvas it is given; a Group holds views, one of them
// focused. Windows and dialogs are groups with a frame.
//
// Events: pointer events carry screen cells (AbsOrigin converts); keys go to the focused
// view first, then every view of the group is offered the key through OnHotKey (hot
// letters, Alt+letter, the scroll bars' keys), then the group itself. A view that
// issues a command calls Post(cmd): the nearest owner whose OnCommand takes it handles
// it, the application's command dispatch otherwise.
//
// Every text given to a widget is shown as given (bytes of the screen's code page). The
// layer's own texts (titles of message boxes, button texts of its dialogs) pass through
// UiText, the conversion that the program installs with SetTextFilter.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "textui/cells.h"
#include "textui/event.h"
#include "textui/palette.h"

namespace textui {

class Group;

// The attribute of palette entry `entry` in the palette of the open screen.
uint8_t Attr(int entry);

// Pointer capture: while a view holds it, every pointer event goes to it (a dragged
// thumb, a moved window, a pressed button). Released on the button's release.
class View;
void CaptureMouse(View* v);
View* Captured();

// The group that runs modally on top (its views count as focused); set by App::Exec.
void SetTopModal(View* g);

class View {
 public:
  explicit View(Rect r) : bounds(r) {}
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  virtual void Draw(Canvas& c) = 0;
  virtual bool OnEvent(Event& e) { (void)e; return false; }
  virtual bool OnHotKey(uint16_t key) { (void)key; return false; }
  virtual bool Selectable() const { return false; }
  // Screen cell of the text cursor while the view is focused, or false.
  virtual bool Cursor(int& x, int& y) const { (void)x; (void)y; return false; }
  virtual void FocusChanged() {}

  bool Focused() const;  // focused within its group, and the group in its owner
  void Focus();          // makes this view the focused one of its group
  void Post(uint16_t command);
  void AbsOrigin(int& x, int& y) const;

  Rect bounds;
  Group* owner = nullptr;
  bool visible = true;
  bool modalRoot = false;  // a dialog run by App::Exec: owner links to the desktop only
};

class Group : public View {
 public:
  explicit Group(Rect r) : View(r) {}
  template <class V, class... A>
  V* Add(A&&... args) {
    auto v = std::make_unique<V>(std::forward<A>(args)...);
    V* p = v.get();
    Insert(std::move(v));
    return p;
  }
  void Insert(std::unique_ptr<View> v);
  void Remove(View* v);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;
  bool Selectable() const override { return true; }
  bool Cursor(int& x, int& y) const override;
  // Commands posted by the group's views; true when taken.
  virtual bool OnCommand(uint16_t command) { (void)command; return false; }
  void FocusNext(bool forward);
  View* Current() const { return current; }
  const std::vector<std::unique_ptr<View>>& Children() const { return children; }

  View* current = nullptr;

 protected:
  void DrawChildren(Canvas& c);
  std::vector<std::unique_ptr<View>> children;
};

class ScrollBar : public View {
 public:
  ScrollBar(Rect r, int pageEntry, int controlEntry);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;
  void SetRange(int min, int max, int pageStep, int arrowStep = 1);
  void SetValue(int v);
  bool Vertical() const { return bounds.Height() > 1; }

  int value = 0, min = 0, max = 0, pageStep = 1, arrowStep = 1;
  bool keyboard = false;   // takes the scrolling keys offered to its window
  std::function<void()> onChange;

 private:
  int Length() const { return Vertical() ? bounds.Height() : bounds.Width(); }
  int ThumbPos() const;
  int page_, control_;
  bool dragging_ = false;
};

// The interior that shows a part of a larger area, its offsets taken from the bars.
class Scroller : public View {
 public:
  Scroller(Rect r, ScrollBar* h, ScrollBar* v);
  void SetLimit(int cols, int rows);
  int dx() const { return h_ ? h_->value : 0; }
  int dy() const { return v_ ? v_->value : 0; }
  bool Selectable() const override { return true; }
  bool OnEvent(Event& e) override;

 protected:
  ScrollBar* h_;
  ScrollBar* v_;
};

class Window : public Group {
 public:
  enum Flags : uint8_t { kMove = 1, kClose = 2 };
  // `paletteBase` is pal::BlueWindow, CyanWindow, GreyWindow or pal::DlgFramePassive.
  Window(Rect r, std::string title, int paletteBase, uint8_t flags);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  // Bars on the frame: the horizontal one along the bottom, the vertical one at the right.
  ScrollBar* StandardScrollBar(bool vertical, int pageEntry, int controlEntry);
  int Entry(int offset) const { return base_ + offset; }

  std::string title;
  uint8_t flags;

 protected:
  int base_;
  bool moving_ = false;
  int grabX_ = 0, grabY_ = 0;
};

class Dialog : public Window {
 public:
  Dialog(Rect r, std::string title, uint8_t flags = kMove | kClose);
  bool OnEvent(Event& e) override;
  bool OnCommand(uint16_t command) override;
  void End(uint16_t command) { endCommand = command; }
  // Centres the dialog on the desktop (80 x 23).
  void Centre();

  uint16_t endCommand = 0;
};

class Button : public View {
 public:
  Button(Rect r, std::string text, uint16_t command, bool isDefault);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;
  bool Selectable() const override { return true; }
  void Press();

  std::string text;
  uint16_t command;
  bool isDefault;
};

class Label : public View {
 public:
  Label(Rect r, std::string text, View* link);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;

  std::string text;
  View* link;
};

// Text with byte 13 as a line break (a 10 right after it is skipped), byte 3 at the
// start of a line centring it, and long lines wrapped at blanks.
class StaticText : public View {
 public:
  StaticText(Rect r, std::string text, int entry = pal::StaticText);
  void Draw(Canvas& c) override;
  std::string text;
  int entry;
};

struct TextLine {
  std::string text;
  bool centred = false;
};
std::vector<TextLine> FormatText(std::string_view s, int width);

class RadioButtons : public View {
 public:
  RadioButtons(Rect r, std::vector<std::string> items);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;
  bool Selectable() const override { return true; }
  bool Cursor(int& x, int& y) const override;

  std::vector<std::string> items;
  int value = 0;

 private:
  int Column(int i) const;  // x of item i's column
  int ItemAt(int x, int y) const;
};

class InputLine : public View {
 public:
  InputLine(Rect r, int maxLen);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool Selectable() const override { return true; }
  bool Cursor(int& x, int& y) const override;
  void FocusChanged() override;
  void SetText(std::string_view s);

  std::string text;
  int maxLen;

 private:
  void Fit();
  int pos_ = 0, first_ = 0;
  bool selectAll_ = false;
};

// Lists of earlier entries by list number, most recent first.
void HistoryAdd(int id, std::string_view s);
const std::vector<std::string>& HistoryList(int id);

class History : public View {
 public:
  History(Rect r, InputLine* link, int id);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool OnHotKey(uint16_t key) override;
  void Open();

  InputLine* link;
  int id;
};

// A list of texts in one or more columns, with the cursor on one item.
class ListBox : public View {
 public:
  ListBox(Rect r, int columns, ScrollBar* bar);
  void Draw(Canvas& c) override;
  bool OnEvent(Event& e) override;
  bool Selectable() const override { return true; }
  void SetItems(std::vector<std::string> items, int focus = 0);
  void FocusItem(int i);

  std::vector<std::string> items;
  int focused = 0, top = 0, columns;
  ScrollBar* bar;
  std::function<void(int)> onFocus;   // the cursor moved to item i
  std::function<void(int)> onChoose;  // Enter or a double click on item i

 private:
  int Rows() const { return bounds.Height(); }
  void SyncBar();
};

}  // namespace textui

/*
 * Runs the text screen as one loop that redraws everything, waits for an event and routes it.
 * Menus, dialogs and the disk-error line run their own inner loops on the same Redraw and backend,
 * so their callers simply wait for a result. The inner loops share the modal stack, the overlay
 * and the highlighted bar item, which Redraw reads and each loop must restore before it returns. A
 * backend has to be open before any loop starts, and the most recently built App is the one that
 * message boxes use.
 */
#include "textui/app.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/mazovia.h"

namespace textui {
namespace {
App* gApp = nullptr;
UiState gUi;

bool IsPointer(const Event& e) {
  return e.kind == EvKind::MouseDown || e.kind == EvKind::MouseUp || e.kind == EvKind::MouseMove;
}

// The darkened cells to the right of and below a box, as the PC's windows cast them.
void Shadow(Canvas& c, const Rect& r) {
  // The shadow is two columns wide, starts one row down and two columns in, and changes attributes
  // only. A box over columns 10 to 19 and rows 5 to 8 darkens columns 20 and 21 on rows 6 to 9,
  // and columns 12 to 21 on row 9.
  uint8_t a = Ui().palette == PaletteKind::Colour ? 0x08 : 0x07;
  for (int y = r.ay + 1; y <= r.by; ++y)
    for (int x = r.bx; x < r.bx + 2; ++x) c.PutAttr(x, y, a);
  for (int x = r.ax + 2; x < r.bx + 2; ++x) c.PutAttr(x, r.by, a);
}

struct MenuBox {
  const std::vector<MenuItem>* items;
  int sel;
  Rect box;  // screen cells
};

// Sizes a menu box to its widest item, with at least 10 columns. An item of 6 visible letters with
// the key text "F2" needs 6 + 4 + 2 + 2 = 14.
Rect BoxFor(const std::vector<MenuItem>& items, int x, int y) {
  int w = 10;
  for (const MenuItem& it : items) {
    int need = HotWidth(it.text) + 4;
    if (!it.keyText.empty()) need += static_cast<int>(it.keyText.size()) + 2;
    if (!it.sub.empty()) need += 2;
    w = std::max(w, need);
  }
  int h = static_cast<int>(items.size()) + 2;
  x = std::clamp(x, 0, kCols - w);
  // Keeps the box off the menu bar and the status line: with 25 rows and 5 items, h is 7 and y is
  // at most 17, so the box ends on row 23.
  y = std::clamp(y, 1, kRows - 1 - h);
  return Rect{x, y, x + w, y + h};
}

// Finds the next item that is not a separator, wrapping at both ends. Starting from -1 with step 1
// gives the first item, and from n with step -1 the last. The added n keeps the remainder from
// going negative: from 0 with step -1 and 4 items gives -1, then 3.
int NextItem(const std::vector<MenuItem>& items, int from, int step) {
  int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    int i = ((from + step * k) % n + n) % n;
    if (!items[i].text.empty()) return i;
  }
  return from;
}

void DrawBox(Canvas& c, const MenuBox& m) {
  const Rect& r = m.box;
  uint8_t na = Attr(pal::MenuNormal);
  c.Fill(r, ' ', na);
  c.Box(r, false, na);
  for (int i = 0; i < static_cast<int>(m.items->size()); ++i) {
    const MenuItem& it = (*m.items)[i];
    int y = r.ay + 1 + i;
    // An empty text marks a separator, whose line also replaces the frame cells at both ends.
    if (it.text.empty()) {
      c.Put(r.ax, y, 0xC3, na);
      for (int x = r.ax + 1; x < r.bx - 1; ++x) c.Put(x, y, 0xC4, na);
      c.Put(r.bx - 1, y, 0xB4, na);
      continue;
    }
    bool sel = i == m.sel;
    uint8_t a = Attr(sel ? pal::MenuSelected : pal::MenuNormal);
    uint8_t h = Attr(sel ? pal::MenuSelShortcut : pal::MenuShortcut);
    c.Fill(Rect{r.ax + 1, y, r.bx - 1, y + 1}, ' ', a);
    c.HotText(r.ax + 2, y, it.text, a, h);
    if (!it.keyText.empty())
      c.Text(r.bx - 2 - static_cast<int>(it.keyText.size()), y, it.keyText, a);
    if (!it.sub.empty()) c.Put(r.bx - 3, y, 0x10, a);
  }
  Shadow(c, r);
}
}  // namespace

UiState& Ui() { return gUi; }
void ResetUi() { gUi = UiState{}; }

void SetTextFilter(std::string (*filter)(std::string_view)) { gUi.filter = filter; }
std::string UiText(std::string_view mazovia) {
  return gUi.filter ? gUi.filter(mazovia) : std::string(mazovia);
}

App* TheApp() { return gApp; }

// Searches depth first, so the earliest item with the key wins. An item that has the key but
// command 0 does not end the search.
uint16_t MenuCommandForKey(const std::vector<MenuItem>& menus, uint16_t key) {
  for (const MenuItem& m : menus) {
    if (m.key == key && m.command) return m.command;
    if (uint16_t c = MenuCommandForKey(m.sub, key)) return c;
  }
  return 0;
}

App::App(std::vector<MenuItem> m, std::vector<StatusItem> s, std::string h)
    : menus(std::move(m)), status(std::move(s)), hint(std::move(h)) {
  gApp = this;
  desktop.modalRoot = false;
  SetTopModal(nullptr);
}

App::~App() {
  // A newer App may have taken the pointer over, so it is cleared only if it still names this one.
  if (gApp == this) gApp = nullptr;
  SetTopModal(nullptr);
  CaptureMouse(nullptr);
}

// An override has to pass Quit and Menu on to this method or handle them itself. The index -1 is
// clamped to the first item, with no box dropped.
void App::HandleCommand(uint16_t command) {
  if (command == cm::Quit) quit_ = true;
  if (command == cm::Menu) MenuLoop(-1, false);
}

// Uses the same layout as DrawMenuBar and barX in MenuLoop: start at column 1, each item two cells
// wider than its text. With widths 4 and 6 the items cover columns 1 to 6 and 7 to 14. The three
// must change together.
int App::BarItemAt(int x) const {
  int at = 1;
  for (int i = 0; i < static_cast<int>(menus.size()); ++i) {
    int l = HotWidth(menus[i].text);
    if (x >= at && x < at + l + 2) return i;
    at += l + 2;
  }
  return -1;
}

void App::DrawMenuBar(Canvas& c, int selected) {
  uint8_t na = Attr(pal::MenuNormal);
  c.Fill(Rect{0, 0, kCols, 1}, ' ', na);
  int x = 1;
  for (int i = 0; i < static_cast<int>(menus.size()); ++i) {
    int l = HotWidth(menus[i].text);
    bool sel = i == selected;
    uint8_t a = Attr(sel ? pal::MenuSelected : pal::MenuNormal);
    c.Fill(Rect{x, 0, x + l + 2, 1}, ' ', a);
    c.HotText(x + 1, 0, menus[i].text, a, Attr(sel ? pal::MenuSelShortcut : pal::MenuShortcut));
    x += l + 2;
  }
}

void App::DrawStatus(Canvas& c) {
  int y = kRows - 1;
  uint8_t na = Attr(pal::MenuNormal);
  c.Fill(Rect{0, y, hintColumn, y + 1}, ' ', na);
  int x = 0;
  for (const StatusItem& s : status) {
    int l = HotWidth(s.text);
    // The first item that would reach into the hint area ends the list, even if a later one is
    // shorter.
    if (x + l + 2 > hintColumn) break;
    c.HotText(x + 1, y, s.text, na, Attr(pal::MenuShortcut));
    x += l + 2;
  }
  uint8_t ha = Attr(pal::MenuSelDisabled);
  c.Fill(Rect{hintColumn, y, kCols, y + 1}, ' ', ha);
  c.Text(hintColumn, y, hint, ha, kCols - hintColumn);
}

// The bar item drawn as selected, -1 for none; set by MenuLoop and read by Redraw.
static int gMenuSelected = -1;

// Paints from back to front, so each later layer covers the earlier ones: desktop, dialogs from
// oldest to newest, bar, status line, overlay.
void App::Redraw() {
  Canvas c(grid, 0, 0, Rect{0, 0, kCols, kRows});
  c.Fill(desktop.bounds, 0xB0, Attr(pal::Desktop));
  Canvas dc = c.Sub(desktop.bounds);
  desktop.Draw(dc);
  for (Group* m : modals_) {
    Canvas mc = dc.Sub(m->bounds);
    m->Draw(mc);
    Shadow(dc, m->bounds);
  }
  DrawMenuBar(c, gMenuSelected);
  DrawStatus(c);
  if (overlay) overlay(c);
  int cx = -1, cy = -1;
  Group* top = modals_.empty() ? &desktop : modals_.back();
  // An overlay takes the keyboard for itself, so the cursor of the view beneath it is hidden.
  if (!overlay && !top->Cursor(cx, cy)) cx = cy = -1;
  TheBackend().Present(grid, cx, cy);
}

void App::Run() {
  quit_ = false;
  while (!quit_) {
    Redraw();
    Event e = TheBackend().NextEvent();
    Route(e, nullptr);
  }
}

uint16_t App::Exec(Dialog& d) {
  d.owner = &desktop;
  d.modalRoot = true;
  // Cleared so that a dialog that has already been run does not end at once.
  d.endCommand = 0;
  if (!d.current) d.FocusNext(true);
  View* savedCapture = Captured();
  // Route serves a capturing view before it looks at the modal dialog, so a capture left over from
  // outside would take the dialog's mouse events.
  CaptureMouse(nullptr);
  modals_.push_back(&d);
  SetTopModal(&d);
  if (d.current) d.current->FocusChanged();
  // Quitting also ends this loop, so nested dialogs unwind one after another; one that has no
  // answer yet reports Cancel.
  while (!d.endCommand && !quit_) {
    Redraw();
    Event e = TheBackend().NextEvent();
    Route(e, &d);
  }
  modals_.pop_back();
  SetTopModal(modals_.empty() ? nullptr : modals_.back());
  CaptureMouse(nullptr);
  (void)savedCapture;
  return d.endCommand ? d.endCommand : cm::Cancel;
}

// Tries the status line, then the menu items, then Alt with a bar letter. True means the key is
// used up and the desktop does not get it.
bool App::GlobalKey(uint16_t key) {
  for (const StatusItem& s : status)
    if (s.key == key) {
      HandleCommand(s.command);
      return true;
    }
  if (uint16_t c = MenuCommandForKey(menus, key)) {
    HandleCommand(c);
    return true;
  }
  if (uint8_t l = AltKeyLetter(key))
    for (int i = 0; i < static_cast<int>(menus.size()); ++i)
      if (HotLetter(menus[i].text) == l) {
        MenuLoop(i, true);
        return true;
      }
  return false;
}

void App::Route(Event& e, Group* modal) {
  if (e.kind == EvKind::Resize || e.kind == EvKind::None) return;
  if (View* cap = Captured(); cap && IsPointer(e)) {
    cap->OnEvent(e);
    // The view may have released or handed on the capture while handling the event, so only its
    // own capture is dropped.
    if (e.kind == EvKind::MouseUp && Captured() == cap) CaptureMouse(nullptr);
    return;
  }
  if (!modal) {
    if (e.kind == EvKind::Key && GlobalKey(e.key)) return;
    if (e.kind == EvKind::MouseDown && e.y == 0) {
      int i = BarItemAt(e.x);
      if (i >= 0) MenuLoop(i, true);
      return;
    }
    if (e.kind == EvKind::MouseDown && e.y == kRows - 1) {
      int x = 0;
      for (const StatusItem& s : status) {
        int l = HotWidth(s.text) + 2;
        if (e.x >= x && e.x < x + l) {
          HandleCommand(s.command);
          return;
        }
        x += l;
      }
      return;
    }
    if (e.kind == EvKind::Command) {
      HandleCommand(e.command);
      return;
    }
    desktop.OnEvent(e);
    return;
  }
  if (IsPointer(e)) {
    int ox, oy;
    modal->AbsOrigin(ox, oy);
    // The dialog's bounds are shifted to screen position before the test; pointer events outside
    // the box are dropped, while keys and commands always reach the dialog.
    if (!modal->bounds.Moved(ox - modal->bounds.ax, oy - modal->bounds.ay).Contains(e.x, e.y))
      return;
  }
  modal->OnEvent(e);
}

// Reads events directly instead of through Route, and holds the chosen command until the menu is
// gone from the screen.
void App::MenuLoop(int index, bool drop) {
  if (menus.empty()) return;
  int bar = std::clamp(index, 0, static_cast<int>(menus.size()) - 1);
  // The chain of open boxes from the bar downwards; the last one takes the keys. Empty means only
  // the bar is active.
  std::vector<MenuBox> open;
  auto barX = [&](int i) {
    int x = 1;
    for (int k = 0; k < i; ++k) x += HotWidth(menus[k].text) + 2;
    return x;
  };
  auto dropBar = [&] {
    open.clear();
    const auto& items = menus[bar].sub;
    if (!items.empty()) open.push_back({&items, NextItem(items, -1, 1), BoxFor(items, barX(bar), 1)});
  };
  // The submenu overlaps its parent by three columns and starts one row below the chosen item,
  // unless BoxFor shifts it. push_back may move the boxes, so m must not be used after it.
  auto openSub = [&]() {
    MenuBox& m = open.back();
    const auto& items = (*m.items)[m.sel].sub;
    open.push_back({&items, NextItem(items, -1, 1),
                    BoxFor(items, m.box.bx - 3, m.box.ay + 2 + m.sel)});
  };
  if (drop) dropBar();
  uint16_t command = 0;
  bool done = false;
  auto choose = [&]() {
    MenuBox& m = open.back();
    const MenuItem& it = (*m.items)[m.sel];
    if (!it.sub.empty()) {
      openSub();
    } else {
      command = it.command;
      done = true;
    }
  };
  // The lambda refers to the local list of boxes, so it must be removed before this method
  // returns.
  overlay = [&](Canvas& c) {
    for (const MenuBox& m : open) DrawBox(c, m);
  };
  while (!done) {
    gMenuSelected = bar;
    Redraw();
    Event e = TheBackend().NextEvent();
    if (e.kind == EvKind::Key) {
      uint16_t k = e.key;
      if (k == key::Esc) {
        // Esc closes one level at a time and leaves the menu once no box is open.
        if (!open.empty()) open.pop_back();
        if (open.empty()) done = true;
      } else if (k == key::F10) {
        done = true;
      } else if (k == key::Left || k == key::Right) {
        // Left first goes back out of a submenu and Right first enters one. Otherwise the bar
        // moves and wraps, keeping its box dropped or closed as it was: with 5 menus, Left from 0
        // gives (0 + 4) % 5 = 4.
        if (k == key::Left && open.size() > 1) {
          open.pop_back();
        } else if (k == key::Right && !open.empty() && !(*open.back().items)[open.back().sel].sub.empty()) {
          openSub();
        } else {
          int n = static_cast<int>(menus.size());
          bar = (bar + (k == key::Left ? n - 1 : 1)) % n;
          bool wasOpen = !open.empty();
          open.clear();
          if (wasOpen) dropBar();
        }
      } else if (k == key::Up || k == key::Down) {
        if (open.empty()) {
          dropBar();
        } else {
          MenuBox& m = open.back();
          m.sel = NextItem(*m.items, m.sel, k == key::Up ? -1 : 1);
        }
      } else if (k == key::Home || k == key::End) {
        if (!open.empty()) {
          MenuBox& m = open.back();
          m.sel = k == key::Home ? NextItem(*m.items, -1, 1)
                                 : NextItem(*m.items, static_cast<int>(m.items->size()), -1);
        }
      } else if (k == key::Enter || k == key::KpEnter) {
        if (open.empty())
          dropBar();
        else
          choose();
      } else if (uint8_t l = AltKeyLetter(k)) {
        for (int i = 0; i < static_cast<int>(menus.size()); ++i)
          if (HotLetter(menus[i].text) == l) {
            bar = i;
            dropBar();
          }
      } else if (uint16_t c = MenuCommandForKey(menus, k)) {
        command = c;
        done = true;
      } else if (uint8_t ch = KeyChar(k); ch > ' ') {
        uint8_t up = (ch >= 'a' && ch <= 'z') ? static_cast<uint8_t>(ch - 32) : ch;
        if (open.empty()) {
          for (int i = 0; i < static_cast<int>(menus.size()); ++i)
            if (HotLetter(menus[i].text) == up) {
              bar = i;
              dropBar();
            }
        } else {
          MenuBox& m = open.back();
          for (int i = 0; i < static_cast<int>(m.items->size()); ++i)
            if (!(*m.items)[i].text.empty() && HotLetter((*m.items)[i].text) == up) {
              m.sel = i;
              choose();
              break;
            }
        }
      }
    } else if (e.kind == EvKind::MouseDown) {
      if (e.y == 0) {
        int i = BarItemAt(e.x);
        if (i < 0) {
          done = true;
        } else {
          bar = i;
          dropBar();
        }
        // Skips the box test below, which would take a click on the bar for one outside and close
        // the menu.
        continue;
      }
      bool hit = false;
      // Goes from the innermost box outwards, because a submenu lies over its parent. A hit closes
      // the deeper boxes; on a frame or separator nothing is chosen.
      for (int lv = static_cast<int>(open.size()) - 1; lv >= 0 && !hit; --lv) {
        MenuBox& m = open[lv];
        if (!m.box.Contains(e.x, e.y)) continue;
        hit = true;
        open.resize(static_cast<size_t>(lv) + 1);
        int i = e.y - m.box.ay - 1;
        if (i >= 0 && i < static_cast<int>(m.items->size()) && !(*m.items)[i].text.empty()) {
          open.back().sel = i;
          choose();
        }
      }
      if (!hit) done = true;
    }
  }
  overlay = nullptr;
  gMenuSelected = -1;
  // Runs last because the command may open a dialog, which must not have the menu drawn over it.
  if (command) HandleCommand(command);
}

// Title and button labels go through UiText, but the message does not, so the caller must pass it
// already converted. Without an App the answer is Cancel.
uint16_t MessageBox(std::string_view text, BoxKind kind, uint8_t buttons) {
  App* app = TheApp();
  if (!app) return cm::Cancel;
  std::string_view title;
  switch (kind) {
    case BoxKind::Warning: title = MZ("Komunikat"); break;
    case BoxKind::Error: title = MZ("Błąd"); break;
    case BoxKind::Information: title = MZ("Informacja"); break;
    case BoxKind::Confirmation: title = MZ("Potwierdź"); break;
  }
  Dialog d(Rect{0, 0, 40, 9}, UiText(title));
  d.Centre();
  d.Add<StaticText>(Rect{3, 2, 38, 6}, std::string(text));
  struct B { uint8_t bit; std::string_view text; uint16_t cmd; };
  const B all[] = {{kYes, MZ("~T~ak"), cm::Yes}, {kNo, MZ("~N~ie"), cm::No},
                   {kOK, MZ("O~K~"), cm::OK}, {kCancel, MZ("Anuluj"), cm::Cancel}};
  int n = 0;
  for (const B& b : all) n += (buttons & b.bit) != 0;
  // Centres buttons of 10 columns with gaps of 2. Two buttons take 22 columns, so x is 9 and they
  // start at 9 and 21.
  int x = (40 - (n * 10 + (n - 1) * 2)) / 2;
  bool first = true;
  for (const B& b : all) {
    if (!(buttons & b.bit)) continue;
    d.Add<Button>(Rect{x, 6, x + 10, 8}, UiText(b.text), b.cmd, first);
    first = false;
    x += 12;
  }
  return app->Exec(d);
}

// Waits for Enter or Esc and ignores all other events, so nothing behind the line can react
// meanwhile.
bool DiskErrorLine(std::string_view text) {
  App* app = TheApp();
  if (!app) return false;
  bool mono = Ui().palette == PaletteKind::Monochrome;
  uint8_t a = mono ? 0x70 : 0x4F, h = mono ? 0x70 : 0x4E;
  std::string keys = UiText(MZ("~Enter~ Próba  ~Esc~ Rezygnacja"));
  std::string msg(text);
  app->overlay = [&](Canvas& c) {
    int y = kRows - 1;
    c.Fill(Rect{0, y, kCols, y + 1}, ' ', a);
    c.Text(1, y, msg, a, 77);
    c.HotText(79 - HotWidth(keys), y, keys, a, h);
  };
  bool retry = false;
  while (true) {
    app->Redraw();
    Event e = TheBackend().NextEvent();
    if (e.kind != EvKind::Key) continue;
    if (e.key == key::Enter || e.key == key::KpEnter) {
      retry = true;
      break;
    }
    if (e.key == key::Esc) break;
  }
  // The overlay refers to locals of this function and must not outlive it.
  app->overlay = nullptr;
  return retry;
}

}  // namespace textui

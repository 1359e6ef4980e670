#include "textui/views.h"

#include <algorithm>

#include "platform/keys.h"
#include "textui/app.h"

namespace textui {
namespace {
View* gCapture = nullptr;
View* gTopModal = nullptr;

// Letters of the Alt+letter codes by scan code 0x10..0x32.
constexpr char kAltScan[0x33 - 0x10 + 1] = {
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0, 0, 0, 0, 'A', 'S',  // 0x10
    'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0, 0, 0, 'Z', 'X', 'C', 'V',    // 0x20
    'B', 'N', 'M', 0,                                                        // 0x30
};

uint8_t UpperAscii(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }

// The key as a plain typed character (upper-cased), 0 for extended keys.
uint8_t TypedLetter(uint16_t key) {
  uint8_t c = KeyChar(key);
  return c > ' ' ? UpperAscii(c) : 0;
}

bool IsAltOf(uint16_t key, uint8_t hot) { return hot && AltKeyLetter(key) == hot; }
}  // namespace

uint8_t AltKeyLetter(uint16_t key) {
  if (KeyChar(key) != 0) return 0;
  uint8_t s = KeyScan(key);
  if (s >= 0x10 && s <= 0x33) return static_cast<uint8_t>(kAltScan[s - 0x10]);
  if (s >= 0x78 && s <= 0x80) return static_cast<uint8_t>('1' + (s - 0x78));
  if (s == 0x81) return '0';
  return 0;
}

uint8_t Attr(int entry) { return PaletteFor(Ui().palette)[entry]; }

void CaptureMouse(View* v) { gCapture = v; }
View* Captured() { return gCapture; }
void SetTopModal(View* g) { gTopModal = g; }

// ---- View -------------------------------------------------------------------------------

bool View::Focused() const {
  const View* v = this;
  while (v) {
    if (v->modalRoot || !v->owner) return !gTopModal || v == gTopModal;
    if (v->owner->current != v) return false;
    v = v->owner;
  }
  return true;
}

void View::Focus() {
  if (!owner || !Selectable()) return;
  if (owner->current == this) return;
  View* old = owner->current;
  owner->current = this;
  if (old) old->FocusChanged();
  FocusChanged();
}

void View::Post(uint16_t command) {
  const View* v = this;
  for (Group* g = owner; g; v = g, g = g->owner) {
    if (g->OnCommand(command)) return;
    if (g->modalRoot) return;
  }
  (void)v;
  if (App* a = TheApp()) a->HandleCommand(command);
}

void View::AbsOrigin(int& x, int& y) const {
  x = 0;
  y = 0;
  for (const View* v = this; v; v = v->owner) {
    x += v->bounds.ax;
    y += v->bounds.ay;
  }
}

// ---- Group ------------------------------------------------------------------------------

void Group::Insert(std::unique_ptr<View> v) {
  v->owner = this;
  View* p = v.get();
  children.push_back(std::move(v));
  if (!current && p->Selectable()) current = p;
}

void Group::Remove(View* v) {
  if (gCapture == v) gCapture = nullptr;
  if (current == v) current = nullptr;
  children.erase(std::remove_if(children.begin(), children.end(),
                                [v](const std::unique_ptr<View>& c) { return c.get() == v; }),
                 children.end());
  if (!current)
    for (auto& c : children)
      if (c->Selectable()) {
        current = c.get();
        break;
      }
}

void Group::DrawChildren(Canvas& c) {
  for (auto& ch : children) {
    if (!ch->visible) continue;
    Canvas sub = c.Sub(ch->bounds);
    ch->Draw(sub);
  }
}

void Group::Draw(Canvas& c) { DrawChildren(c); }

bool Group::OnEvent(Event& e) {
  if (e.kind == EvKind::MouseDown || e.kind == EvKind::MouseUp || e.kind == EvKind::MouseMove) {
    int ox, oy;
    AbsOrigin(ox, oy);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      View* ch = it->get();
      if (!ch->visible || !ch->bounds.Moved(ox, oy).Contains(e.x, e.y)) continue;
      if (e.kind == EvKind::MouseDown && ch->Selectable()) ch->Focus();
      return ch->OnEvent(e);
    }
    return false;
  }
  if (e.kind == EvKind::Key) {
    if (current && current->OnEvent(e)) return true;
    for (auto& ch : children)
      if (ch->visible && ch->OnHotKey(e.key)) return true;
  }
  return false;
}

bool Group::OnHotKey(uint16_t key) {
  for (auto& ch : children)
    if (ch->visible && ch->OnHotKey(key)) return true;
  return false;
}

bool Group::Cursor(int& x, int& y) const { return current && current->Cursor(x, y); }

void Group::FocusNext(bool forward) {
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (children[i].get() == current) at = i;
  for (int k = 1; k <= n; ++k) {
    int i = ((at + (forward ? k : -k)) % n + n) % n;
    if (children[i]->Selectable() && children[i]->visible) {
      children[i]->Focus();
      return;
    }
  }
}

// ---- ScrollBar --------------------------------------------------------------------------

ScrollBar::ScrollBar(Rect r, int pageEntry, int controlEntry)
    : View(r), page_(pageEntry), control_(controlEntry) {}

void ScrollBar::SetRange(int mn, int mx, int page, int arrow) {
  min = mn;
  max = std::max(mn, mx);
  pageStep = std::max(1, page);
  arrowStep = std::max(1, arrow);
  SetValue(value);
}

void ScrollBar::SetValue(int v) {
  v = std::clamp(v, min, max);
  if (v == value) return;
  value = v;
  if (onChange) onChange();
}

int ScrollBar::ThumbPos() const {
  int track = Length() - 2;
  if (track <= 1 || max == min) return 1;
  return 1 + static_cast<int>(static_cast<long>(value - min) * (track - 1) / (max - min));
}

void ScrollBar::Draw(Canvas& c) {
  int n = Length();
  uint8_t pa = Attr(page_), ca = Attr(control_);
  bool v = Vertical();
  auto put = [&](int i, uint8_t ch, uint8_t a) { v ? c.Put(0, i, ch, a) : c.Put(i, 0, ch, a); };
  if (n < 2) {  // no room for both arrows: only the track
    if (n == 1) put(0, 0xB1, pa);
    return;
  }
  for (int i = 1; i < n - 1; ++i) put(i, 0xB1, pa);
  put(0, v ? 0x1E : 0x11, ca);
  put(n - 1, v ? 0x1F : 0x10, ca);
  if (n > 2) put(ThumbPos(), 0xFE, ca);
}

bool ScrollBar::OnEvent(Event& e) {
  if (e.kind != EvKind::MouseDown && e.kind != EvKind::MouseMove && e.kind != EvKind::MouseUp)
    return false;
  int ox, oy;
  AbsOrigin(ox, oy);
  int p = Vertical() ? e.y - oy : e.x - ox;
  if (e.kind == EvKind::MouseUp) {
    dragging_ = false;
    if (Captured() == this) CaptureMouse(nullptr);
    return true;
  }
  if (e.kind == EvKind::MouseMove) {
    if (!dragging_) return true;
    int track = Length() - 2;
    if (track > 1) {
      p = std::clamp(p, 1, track);
      SetValue(min + static_cast<int>((static_cast<long>(p - 1) * (max - min) + (track - 1) / 2) /
                                      (track - 1)));
    }
    return true;
  }
  if (e.buttons & 0x18) {  // the wheel
    SetValue(value + ((e.buttons & 0x08) ? -3 : 3) * arrowStep);
    return true;
  }
  int thumb = ThumbPos();
  if (p <= 0)
    SetValue(value - arrowStep);
  else if (p >= Length() - 1)
    SetValue(value + arrowStep);
  else if (p == thumb) {
    dragging_ = true;
    CaptureMouse(this);
  } else
    SetValue(value + (p < thumb ? -pageStep : pageStep));
  return true;
}

bool ScrollBar::OnHotKey(uint16_t key) {
  if (!keyboard || !visible) return false;
  if (Vertical()) {
    switch (key) {
      case key::Up: SetValue(value - arrowStep); return true;
      case key::Down: SetValue(value + arrowStep); return true;
      case key::PgUp: SetValue(value - pageStep); return true;
      case key::PgDn: SetValue(value + pageStep); return true;
      case key::CtrlPgUp: SetValue(min); return true;
      case key::CtrlPgDn: SetValue(max); return true;
      default: return false;
    }
  }
  switch (key) {
    case key::Left: SetValue(value - arrowStep); return true;
    case key::Right: SetValue(value + arrowStep); return true;
    case key::CtrlLeft: SetValue(value - pageStep); return true;
    case key::CtrlRight: SetValue(value + pageStep); return true;
    case key::Home: SetValue(min); return true;
    case key::End: SetValue(max); return true;
    default: return false;
  }
}

// ---- Scroller ---------------------------------------------------------------------------

Scroller::Scroller(Rect r, ScrollBar* h, ScrollBar* v) : View(r), h_(h), v_(v) {}

void Scroller::SetLimit(int cols, int rows) {
  if (h_) h_->SetRange(0, cols - bounds.Width(), bounds.Width() - 1);
  if (v_) v_->SetRange(0, rows - bounds.Height(), bounds.Height() - 1);
}

bool Scroller::OnEvent(Event& e) {
  if (e.kind == EvKind::MouseDown && (e.buttons & 0x18) && v_) {
    v_->SetValue(v_->value + ((e.buttons & 0x08) ? -3 : 3));
    return true;
  }
  return false;
}

// ---- Window -----------------------------------------------------------------------------

Window::Window(Rect r, std::string t, int paletteBase, uint8_t f)
    : Group(r), title(std::move(t)), flags(f), base_(paletteBase) {}

void Window::Draw(Canvas& c) {
  bool active = Focused();
  int w = bounds.Width(), h = bounds.Height();
  uint8_t fa = Attr(Entry(active ? pal::WinFrameActive : pal::WinFramePassive));
  c.Fill(Rect{0, 0, w, h}, ' ', Attr(Entry(pal::WinFramePassive)));
  c.Box(Rect{0, 0, w, h}, active, fa);
  if (!title.empty()) {
    int maxLen = std::max(0, w - 10);
    std::string t = title.substr(0, static_cast<size_t>(maxLen));
    int x = (w - static_cast<int>(t.size()) - 2) / 2;
    c.Text(x, 0, " " + t + " ", fa);
  }
  if (active && (flags & kClose)) {
    uint8_t ia = Attr(Entry(pal::WinFrameIcon));
    c.Put(2, 0, '[', fa);
    c.Put(3, 0, 0xFE, ia);
    c.Put(4, 0, ']', fa);
  }
  DrawChildren(c);
}

bool Window::OnEvent(Event& e) {
  if (moving_ && Captured() == this) {
    if (e.kind == EvKind::MouseMove) {
      int nx = std::clamp(e.x - grabX_, -bounds.Width() + 2, kCols - 2);
      int ny = std::clamp(e.y - grabY_, 0, kRows - 3);
      int dx = nx - bounds.ax, dy = ny - bounds.ay;
      int px = 0, py = 0;
      if (owner) owner->AbsOrigin(px, py);
      bounds = bounds.Moved(dx - px, dy - py);
    } else if (e.kind == EvKind::MouseUp) {
      moving_ = false;
      CaptureMouse(nullptr);
    }
    return true;
  }
  if (Group::OnEvent(e)) return true;
  if (e.kind == EvKind::MouseDown) {
    int ox, oy;
    AbsOrigin(ox, oy);
    if (e.y == oy) {
      if ((flags & kClose) && e.x >= ox + 2 && e.x <= ox + 4) {
        Post(cm::Close);
        return true;
      }
      if (flags & kMove) {
        moving_ = true;
        grabX_ = e.x - ox;
        grabY_ = e.y - oy;
        CaptureMouse(this);
      }
    }
    return true;
  }
  return false;
}

ScrollBar* Window::StandardScrollBar(bool vertical, int pageEntry, int controlEntry) {
  int w = bounds.Width(), h = bounds.Height();
  Rect r = vertical ? Rect{w - 1, 1, w, h - 1} : Rect{2, h - 1, w - 2, h};
  return Add<ScrollBar>(r, pageEntry, controlEntry);
}

// ---- Dialog -----------------------------------------------------------------------------

Dialog::Dialog(Rect r, std::string t, uint8_t f)
    : Window(r, std::move(t), pal::DlgFramePassive, f) {}

void Dialog::Centre() {
  int w = bounds.Width(), h = bounds.Height();
  int x = (kCols - w) / 2, y = (kRows - 2 - h) / 2;
  bounds = Rect{x, y, x + w, y + h};
}

bool Dialog::OnEvent(Event& e) {
  if (Window::OnEvent(e)) return true;
  if (e.kind != EvKind::Key) return false;
  switch (e.key) {
    case key::Esc: End(cm::Cancel); return true;
    case key::Tab: FocusNext(true); return true;
    case key::ShiftTab: FocusNext(false); return true;
    case key::Enter:
    case key::KpEnter: {
      Button* target = dynamic_cast<Button*>(current);
      if (!target)
        for (auto& ch : children)
          if (auto* b = dynamic_cast<Button*>(ch.get()); b && b->isDefault) target = b;
      if (target) target->Press();
      return true;
    }
    default: return false;
  }
}

bool Dialog::OnCommand(uint16_t command) {
  switch (command) {
    case cm::OK: case cm::Cancel: case cm::Yes: case cm::No:
      End(command);
      return true;
    case cm::Close:
      End(cm::Cancel);
      return true;
    default: return false;
  }
}

// ---- Button -----------------------------------------------------------------------------

Button::Button(Rect r, std::string t, uint16_t cmd, bool def)
    : View(r), text(std::move(t)), command(cmd), isDefault(def) {}

void Button::Draw(Canvas& c) {
  int w = bounds.Width();
  bool focused = Focused();
  bool otherButtonFocused = owner && owner->current && owner->current != this &&
                            dynamic_cast<Button*>(owner->current);
  int face = focused ? pal::ButtonSelected
                     : (isDefault && !otherButtonFocused ? pal::ButtonDefault : pal::ButtonNormal);
  uint8_t fa = Attr(face), sa = Attr(pal::ButtonShadow);
  c.Fill(Rect{0, 0, w - 1, 1}, ' ', fa);
  int x = (w - 1 - HotWidth(text)) / 2;
  c.HotText(std::max(0, x), 0, text, fa, Attr(pal::ButtonShortcut), w - 1);
  c.Put(w - 1, 0, 0xDC, sa);
  for (int i = 1; i < w; ++i) c.Put(i, 1, 0xDF, sa);
}

void Button::Press() { Post(command); }

bool Button::OnEvent(Event& e) {
  switch (e.kind) {
    case EvKind::Key:
      if (e.key == key::Space) {
        Press();
        return true;
      }
      return false;
    case EvKind::MouseDown:
      CaptureMouse(this);
      return true;
    case EvKind::MouseUp: {
      if (Captured() == this) CaptureMouse(nullptr);
      int ox, oy;
      AbsOrigin(ox, oy);
      if (Rect{ox, oy, ox + bounds.Width() - 1, oy + 1}.Contains(e.x, e.y)) Press();
      return true;
    }
    default: return Captured() == this;
  }
}

bool Button::OnHotKey(uint16_t key) {
  uint8_t hot = HotLetter(text);
  if (!hot) return false;
  if (IsAltOf(key, hot) || TypedLetter(key) == hot) {
    Press();
    return true;
  }
  return false;
}

// ---- Label ------------------------------------------------------------------------------

Label::Label(Rect r, std::string t, View* l) : View(r), text(std::move(t)), link(l) {}

void Label::Draw(Canvas& c) {
  bool sel = link && link->Focused();
  uint8_t a = Attr(sel ? pal::LabelSelected : pal::LabelNormal);
  c.Fill(Rect{0, 0, bounds.Width(), 1}, ' ', a);
  c.HotText(1, 0, text, a, Attr(pal::LabelShortcut), bounds.Width() - 1);
}

bool Label::OnEvent(Event& e) {
  if (e.kind == EvKind::MouseDown && link) {
    link->Focus();
    return true;
  }
  return false;
}

bool Label::OnHotKey(uint16_t key) {
  uint8_t hot = HotLetter(text);
  if (link && IsAltOf(key, hot)) {
    link->Focus();
    return true;
  }
  return false;
}

// ---- StaticText -------------------------------------------------------------------------

std::vector<TextLine> FormatText(std::string_view s, int width) {
  std::vector<TextLine> out;
  width = std::max(1, width);
  size_t i = 0;
  while (true) {
    size_t end = s.find('\r', i);
    std::string_view para = s.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    bool centred = !para.empty() && para[0] == 3;
    if (centred) para.remove_prefix(1);
    if (para.empty()) out.push_back({"", centred});
    while (!para.empty()) {
      size_t take = para.size();
      size_t skip = 0;
      if (take > static_cast<size_t>(width)) {
        size_t blank = para.substr(0, static_cast<size_t>(width) + 1).rfind(' ');
        // A word longer than the line (a path) breaks after a '/', so its names stay whole.
        size_t slash = para.substr(0, static_cast<size_t>(width)).rfind('/');
        if (blank != std::string_view::npos && blank > 0) {
          take = blank;
          skip = 1;
        } else if (slash != std::string_view::npos && slash > 0) {
          take = slash + 1;
        } else {
          take = static_cast<size_t>(width);
        }
      }
      out.push_back({std::string(para.substr(0, take)), centred});
      para.remove_prefix(take + skip);
    }
    if (end == std::string_view::npos) break;
    i = end + 1;
    if (i < s.size() && s[i] == '\n') ++i;
  }
  return out;
}

StaticText::StaticText(Rect r, std::string t, int e) : View(r), text(std::move(t)), entry(e) {}

void StaticText::Draw(Canvas& c) {
  int w = bounds.Width(), h = bounds.Height();
  uint8_t a = Attr(entry);
  c.Fill(Rect{0, 0, w, h}, ' ', a);
  auto lines = FormatText(text, w);
  for (int y = 0; y < h && y < static_cast<int>(lines.size()); ++y) {
    const TextLine& l = lines[y];
    int x = l.centred ? std::max(0, (w - static_cast<int>(l.text.size())) / 2) : 0;
    c.Text(x, y, l.text, a, w - x);
  }
}

// ---- RadioButtons -----------------------------------------------------------------------

RadioButtons::RadioButtons(Rect r, std::vector<std::string> it) : View(r), items(std::move(it)) {}

int RadioButtons::Column(int i) const {
  int rows = std::max(1, bounds.Height());
  int col = i / rows, x = 0;
  for (int k = 0; k < col; ++k) {
    int widest = 0;
    for (int j = k * rows; j < (k + 1) * rows && j < static_cast<int>(items.size()); ++j)
      widest = std::max(widest, HotWidth(items[j]));
    x += widest + 6;
  }
  return x;
}

int RadioButtons::ItemAt(int x, int y) const {
  int rows = std::max(1, bounds.Height());
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
    if (i % rows == y && x >= Column(i)) return i;
  return -1;
}

void RadioButtons::Draw(Canvas& c) {
  int rows = std::max(1, bounds.Height());
  bool f = Focused();
  uint8_t na = Attr(pal::ClusterNormal), sa = Attr(pal::ClusterSelected),
          ha = Attr(pal::ClusterShortcut);
  c.Fill(Rect{0, 0, bounds.Width(), bounds.Height()}, ' ', na);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    int x = Column(i), y = i % rows;
    uint8_t a = (f && i == value) ? sa : na;
    int end = c.Text(x, y, " ( ) ", a);
    if (i == value) c.Put(x + 2, y, 0x07, a);
    c.HotText(end, y, items[i], a, ha, bounds.Width() - end);
  }
}

bool RadioButtons::Cursor(int& x, int& y) const {
  if (!Focused()) return false;
  AbsOrigin(x, y);
  x += Column(value) + 2;
  y += value % std::max(1, bounds.Height());
  return true;
}

bool RadioButtons::OnEvent(Event& e) {
  int n = static_cast<int>(items.size()), rows = std::max(1, bounds.Height());
  if (n == 0) return false;
  if (e.kind == EvKind::MouseDown) {
    int ox, oy;
    AbsOrigin(ox, oy);
    int i = ItemAt(e.x - ox, e.y - oy);
    if (i >= 0) value = i;
    return true;
  }
  if (e.kind != EvKind::Key) return false;
  switch (e.key) {
    case key::Up: value = (value + n - 1) % n; return true;
    case key::Down: value = (value + 1) % n; return true;
    case key::Left: if (value - rows >= 0) value -= rows; return true;
    case key::Right: if (value + rows < n) value += rows; return true;
    case key::Space: return true;
    default: break;
  }
  uint8_t t = TypedLetter(e.key);
  for (int i = 0; t && i < n; ++i)
    if (HotLetter(items[i]) == t) {
      value = i;
      return true;
    }
  return false;
}

bool RadioButtons::OnHotKey(uint16_t key) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (IsAltOf(key, HotLetter(items[i]))) {
      Focus();
      value = i;
      return true;
    }
  return false;
}

// ---- InputLine --------------------------------------------------------------------------

InputLine::InputLine(Rect r, int m) : View(r), maxLen(m) {}

void InputLine::SetText(std::string_view s) {
  text = std::string(s.substr(0, static_cast<size_t>(maxLen)));
  pos_ = static_cast<int>(text.size());
  first_ = 0;
  selectAll_ = true;
  Fit();
}

void InputLine::Fit() {
  int vis = std::max(1, bounds.Width() - 2);
  pos_ = std::clamp(pos_, 0, static_cast<int>(text.size()));
  if (pos_ < first_) first_ = pos_;
  if (pos_ - first_ >= vis) first_ = pos_ - vis + 1;
  // After a deletion show as much of the text as fits.
  first_ = std::min(first_, std::max(0, static_cast<int>(text.size()) - vis + 1));
  first_ = std::max(0, first_);
}

void InputLine::FocusChanged() {
  if (Focused()) {
    selectAll_ = true;
    pos_ = static_cast<int>(text.size());
    Fit();
  }
}

void InputLine::Draw(Canvas& c) {
  int w = bounds.Width();
  uint8_t na = Attr(pal::InputNormal), sa = Attr(pal::InputSelected), aa = Attr(pal::InputArrows);
  c.Fill(Rect{0, 0, w, 1}, ' ', na);
  bool sel = selectAll_ && Focused();
  int vis = w - 2;
  for (int i = 0; i < vis && first_ + i < static_cast<int>(text.size()); ++i)
    c.Put(1 + i, 0, static_cast<uint8_t>(text[first_ + i]), sel ? sa : na, true);
  if (first_ > 0) c.Put(0, 0, 0x11, aa);
  if (static_cast<int>(text.size()) - first_ > vis) c.Put(w - 1, 0, 0x10, aa);
}

bool InputLine::Cursor(int& x, int& y) const {
  if (!Focused()) return false;
  AbsOrigin(x, y);
  x += 1 + pos_ - first_;
  return true;
}

bool InputLine::OnEvent(Event& e) {
  if (e.kind == EvKind::MouseDown) {
    int ox, oy;
    AbsOrigin(ox, oy);
    selectAll_ = false;
    pos_ = first_ + e.x - ox - 1;
    Fit();
    return true;
  }
  if (e.kind != EvKind::Key) return false;
  uint8_t ch = KeyChar(e.key);
  bool edited = true;
  switch (e.key) {
    case key::Left: --pos_; edited = false; break;
    case key::Right: ++pos_; edited = false; break;
    case key::Home: pos_ = 0; edited = false; break;
    case key::End: pos_ = static_cast<int>(text.size()); edited = false; break;
    case key::Backspace:
      if (selectAll_) {
        text.clear();
        pos_ = 0;
      } else if (pos_ > 0) {
        text.erase(static_cast<size_t>(--pos_), 1);
      }
      break;
    case key::Delete:
      if (selectAll_) {
        text.clear();
        pos_ = 0;
      } else if (pos_ < static_cast<int>(text.size())) {
        text.erase(static_cast<size_t>(pos_), 1);
      }
      break;
    default:
      if (ch < 0x20 || ch == 0x7F) return false;
      if (selectAll_) {
        text.clear();
        pos_ = 0;
      }
      if (static_cast<int>(text.size()) < maxLen) {
        text.insert(text.begin() + pos_, static_cast<char>(ch));
        ++pos_;
      }
      break;
  }
  (void)edited;
  selectAll_ = false;
  Fit();
  return true;
}

// ---- History ----------------------------------------------------------------------------

void HistoryAdd(int id, std::string_view s) {
  if (s.empty()) return;
  for (auto& [k, list] : Ui().histories)
    if (k == id) {
      list.erase(std::remove(list.begin(), list.end(), std::string(s)), list.end());
      list.insert(list.begin(), std::string(s));
      if (list.size() > 15) list.pop_back();
      return;
    }
  Ui().histories.push_back({id, {std::string(s)}});
}

const std::vector<std::string>& HistoryList(int id) {
  static const std::vector<std::string> kNone;
  for (auto& [k, list] : Ui().histories)
    if (k == id) return list;
  return kNone;
}

History::History(Rect r, InputLine* l, int i) : View(r), link(l), id(i) {}

void History::Draw(Canvas& c) {
  uint8_t sa = Attr(pal::HistorySides);
  c.Put(0, 0, 0xDE, sa);
  c.Put(1, 0, 0x19, Attr(pal::HistoryArrow));
  c.Put(2, 0, 0xDD, sa);
}

bool History::OnEvent(Event& e) {
  if (e.kind == EvKind::MouseDown) {
    link->Focus();
    Open();
    return true;
  }
  return false;
}

bool History::OnHotKey(uint16_t key) {
  if (key == key::Down && link->Focused()) {
    Open();
    return true;
  }
  return false;
}

namespace {
class HistoryPopup : public Dialog {
 public:
  HistoryPopup(Rect r, const std::vector<std::string>& items) : Dialog(r, "", 0) {
    int w = r.Width(), h = r.Height();
    // A scroll bar only when the entries do not all fit (a one-row bar would show no more
    // than a stray arrow).
    ScrollBar* bar = nullptr;
    if (static_cast<int>(items.size()) > h - 2)
      bar = Add<ScrollBar>(Rect{w - 1, 1, w, h - 1}, pal::DlgBarPage, pal::DlgBarControls);
    list = Add<ListBox>(Rect{1, 1, w - 1, h - 1}, 1, bar);
    list->SetItems(items);
    list->onChoose = [this](int) { End(cm::OK); };
    current = list;
  }
  ListBox* list;
};
}  // namespace

void History::Open() {
  App* app = TheApp();
  if (!app) return;
  const auto& items = HistoryList(id);
  int lx, ly;
  link->AbsOrigin(lx, ly);
  int h = std::clamp(static_cast<int>(items.size()) + 2, 3, 9);
  int w = link->bounds.Width() + 3;
  // Desktop coordinates: the popup opens under the input line.
  Rect r{lx - 1, ly, lx - 1 + w, ly + h};
  if (r.by > kRows - 2) r = r.Moved(0, kRows - 2 - r.by);
  HistoryPopup pop(r, items);
  if (app->Exec(pop) == cm::OK && !items.empty()) {
    link->SetText(items[static_cast<size_t>(pop.list->focused)]);
    link->Focus();
  }
}

// ---- ListBox ----------------------------------------------------------------------------

ListBox::ListBox(Rect r, int cols, ScrollBar* b) : View(r), columns(std::max(1, cols)), bar(b) {
  if (bar) bar->onChange = [this] { FocusItem(bar->value); };
}

void ListBox::SetItems(std::vector<std::string> it, int focus) {
  items = std::move(it);
  focused = -1;
  top = 0;
  FocusItem(focus);
}

void ListBox::SyncBar() {
  if (!bar) return;
  auto keep = std::move(bar->onChange);
  int page = Rows() * columns;
  bar->SetRange(0, static_cast<int>(items.size()) - 1, columns > 1 ? page : page - 1,
                columns > 1 ? Rows() : 1);
  bar->SetValue(focused);
  bar->onChange = std::move(keep);
}

void ListBox::FocusItem(int i) {
  int n = static_cast<int>(items.size());
  i = n ? std::clamp(i, 0, n - 1) : 0;
  int rows = std::max(1, Rows()), page = rows * columns;
  bool moved = i != focused;
  focused = i;
  if (columns > 1) {
    if (i < top) top = (i / rows) * rows;
    if (i >= top + page) top = (i / rows - columns + 1) * rows;
  } else {
    if (i < top) top = i;
    if (i >= top + page) top = i - page + 1;
  }
  top = std::max(0, top);
  SyncBar();
  if (moved && onFocus && n) onFocus(i);
}

void ListBox::Draw(Canvas& c) {
  int w = bounds.Width(), rows = std::max(1, Rows());
  int colW = w / columns;
  bool f = Focused();
  uint8_t na = Attr(pal::ListNormal);
  c.Fill(Rect{0, 0, w, Rows()}, ' ', na);
  for (int k = 0; k < columns; ++k) {
    for (int r = 0; r < rows; ++r) {
      int i = top + k * rows + r;
      int x = k * colW, iw = (k == columns - 1 ? w - x : colW) - (k < columns - 1 ? 1 : 0);
      if (i < static_cast<int>(items.size())) {
        uint8_t a = na;
        if (i == focused) a = Attr(f ? pal::ListFocused : pal::ListSelected);
        c.Fill(Rect{x, r, x + iw, r + 1}, ' ', a);
        c.Text(x + 1, r, items[i], a, iw - 1);
      }
      if (k < columns - 1) c.Put(x + colW - 1, r, 0xB3, Attr(pal::ListDivider));
    }
  }
}

bool ListBox::OnEvent(Event& e) {
  int rows = std::max(1, Rows());
  if (e.kind == EvKind::MouseDown) {
    if (e.buttons & 0x18) {
      FocusItem(focused + ((e.buttons & 0x08) ? -1 : 1) * (columns > 1 ? rows : 1));
      return true;
    }
    int ox, oy;
    AbsOrigin(ox, oy);
    int colW = bounds.Width() / columns;
    int k = std::min(columns - 1, (e.x - ox) / std::max(1, colW));
    int i = top + k * rows + (e.y - oy);
    if (i < static_cast<int>(items.size())) {
      FocusItem(i);
      if (e.twice && onChoose) onChoose(i);
    }
    return true;
  }
  if (e.kind != EvKind::Key) return false;
  int page = rows * columns;
  switch (e.key) {
    case key::Up: FocusItem(focused - 1); return true;
    case key::Down: FocusItem(focused + 1); return true;
    case key::Left: if (columns > 1) { FocusItem(focused - rows); return true; } return false;
    case key::Right: if (columns > 1) { FocusItem(focused + rows); return true; } return false;
    case key::PgUp: FocusItem(focused - page); return true;
    case key::PgDn: FocusItem(focused + page); return true;
    case key::Home: case key::CtrlPgUp: FocusItem(0); return true;
    case key::End: case key::CtrlPgDn: FocusItem(static_cast<int>(items.size()) - 1); return true;
    case key::Enter:
      if (onChoose && !items.empty()) {
        onChoose(focused);
        return true;
      }
      return false;
    default: return false;
  }
}

}  // namespace textui

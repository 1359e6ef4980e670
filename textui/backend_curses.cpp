// The terminal backend: ncursesw in UTF-8 (7-bit fallback when the locale cannot show
// UTF-8), the 16 PC colours, xterm mouse reports with button motion, and the terminal
// restored on every way out: the program's own end, exit(), SIGTERM, SIGHUP, SIGINT and
// the crash signals (the guard restores, then lets the signal do its usual work).
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <deque>
#include <langinfo.h>
#include <string>
#include <unistd.h>

#include "platform/keys.h"
#include "platform/settings.h"
#include "textui/backend.h"

// Last: curses defines macros (OK, ERR) that would clash with the names above.
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace textui {
namespace {

volatile std::sig_atomic_t gOpen = 0;
FILE* gOut = stdout;  // the terminal: standard output, or /dev/tty when that is no terminal

void Restore() {
  if (!gOpen) return;
  gOpen = 0;
  // Button-motion reporting off, then the terminal's own state back.
  std::fputs("\033[?1002l", gOut);
  std::fflush(gOut);
  mousemask(0, nullptr);
  endwin();
}

constexpr uint16_t kAltZ = 0x2C00;

void OnEndSignal(int sig) {
  Restore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// PC colour number -> curses colour number.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class Terminal : public Backend {
 public:
  Terminal() {
    std::setlocale(LC_ALL, "");
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // Keys come from the terminal even when standard input is a pipe or a file
    // ("echo FILE | xargs TEKSLAD"), as less and mc do it; without a terminal at all the
    // program cannot run.
    FILE* in = stdin;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      tty_ = std::fopen("/dev/tty", "r+");
      if (!tty_) {
        std::fprintf(stderr, "TEKSLAD: no terminal to show the screen and read the keys\n");
        std::exit(1);
      }
      if (!isatty(STDIN_FILENO)) in = tty_;
      if (!isatty(STDOUT_FILENO)) gOut = tty_;
    }
    const char* term = std::getenv("TERM");
    screen_ = newterm(nullptr, gOut, in);
    // A terminal that cannot place the cursor (TERM=dumb) cannot show the screen.
    const char* cup = screen_ ? tigetstr("cup") : nullptr;
    if (!screen_ || !cup || cup == reinterpret_cast<char*>(-1)) {
      if (screen_) {
        endwin();
        delscreen(screen_);
      }
      std::fprintf(stderr, "TEKSLAD: the terminal cannot be used (TERM=%s)\n", term ? term : "");
      std::exit(1);
    }
    gOpen = 1;
    std::atexit(Restore);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
      std::signal(s, OnEndSignal);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(25);
    curs_set(0);
    mouseinterval(0);
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    std::fputs("\033[?1002h", gOut);
    std::fflush(gOut);

    auto nc = platform::Setting("NO_COLOR");
    if (nc && !nc->empty()) {
      palette_ = PaletteKind::BlackWhite;
    } else if (has_colors()) {
      start_color();
      palette_ = PaletteKind::Colour;
      bright_ = COLORS >= 16;
      pairs_ = COLOR_PAIRS;
    } else {
      palette_ = PaletteKind::Monochrome;
    }
    FindExtendedKeys();
    if (!unicode_) charset_ = AsciiCharset();
  }
  ~Terminal() override { Restore(); }

  void Present(const Grid& g, int cx, int cy) override {
    if (LINES < kRows || COLS < kCols) {
      TooSmall();
      return;
    }
    if (wasSmall_ || resized_) {
      erase();
      wasSmall_ = resized_ = false;
    }
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) {
        const Cell& c = g.cells[y][x];
        attr_t a;
        short pair;
        Style(c.attr, a, pair);
        char32_t u = charset_.Of(c);
        if (unicode_) {
          wchar_t wc[2] = {static_cast<wchar_t>(u), 0};
          cchar_t cc;
          setcchar(&cc, wc, a, pair, nullptr);
          mvadd_wch(y, x, &cc);
        } else {
          mvaddch(y, x, static_cast<chtype>(u < 0x80 ? u : '?') | a | COLOR_PAIR(pair));
        }
      }
    if (cx >= 0 && cy >= 0 && cx < kCols && cy < kRows) {
      curs_set(1);
      move(cy, cx);
    } else {
      curs_set(0);
    }
    refresh();
  }

  Event NextEvent() override {
    while (true) {
      if (!pending_.empty()) {
        Event e = pending_.front();
        pending_.pop_front();
        return e;
      }
      wint_t wch = 0;
      errno = 0;
      int r = wget_wch(stdscr, &wch);
      if (r == ERR) {
        // A blocking read fails only when a signal breaks it or the input is gone (the
        // terminal closed, a read error): then there is nothing more to wait for.
        if (errno == EINTR) continue;
        Restore();
        std::fprintf(stderr, "TEKSLAD: the terminal's input has ended\n");
        std::exit(1);
      }
      Event e;
      if (r == KEY_CODE_YES) {
        if (wch == KEY_RESIZE) {
          resized_ = true;
          e.kind = EvKind::Resize;
          return e;
        }
        if (wch == KEY_MOUSE) {
          if (Mouse() && Small()) pending_.clear();
          continue;
        }
        uint16_t k = FunctionKey(static_cast<int>(wch));
        if (!k || Ignored(k)) continue;
        e.kind = EvKind::Key;
        e.key = k;
        return e;
      }
      if (wch == 0x1A) {  // Ctrl+Z: suspended like any full-screen terminal program
        Suspend();
        e.kind = EvKind::Resize;
        return e;
      }
      uint16_t k = CharKey(static_cast<char32_t>(wch));
      if (!k || Ignored(k)) continue;
      e.kind = EvKind::Key;
      e.key = k;
      return e;
    }
  }

  void Tone(unsigned hz, unsigned ms) override {
    (void)hz;
    (void)ms;
    beep();
  }
  bool Unicode() const override { return unicode_; }
  PaletteKind Palette() const override { return palette_; }
  void Close() override { Restore(); }

 private:
  // The terminal back to the shell, the process stopped until "fg" (SIGCONT), then the
  // program's modes and the whole screen again.
  void Suspend() {
    std::fputs("\033[?1002l", gOut);
    std::fflush(gOut);
    def_prog_mode();
    endwin();
    // Stopped by the default action; the handler the terminal library keeps for a SIGTSTP
    // sent from outside comes back afterwards.
    const auto library = std::signal(SIGTSTP, SIG_DFL);
    kill(0, SIGTSTP);
    std::signal(SIGTSTP, library);
    // Here again after SIGCONT.
    reset_prog_mode();
    std::fputs("\033[?1002h", gOut);
    std::fflush(gOut);
    resized_ = true;
    clearok(curscr, TRUE);
    refresh();
  }

  bool Small() const { return LINES < kRows || COLS < kCols; }
  // While the terminal is too small for the screen nothing of it can be seen, so keys do
  // nothing but Alt+Z, which ends the program.
  bool Ignored(uint16_t k) const { return Small() && k != kAltZ; }

  void TooSmall() {
    wasSmall_ = true;
    erase();
    attrset(A_NORMAL);
    std::string a = unicode_ ? "Okno terminala jest za małe." : "Okno terminala jest za male.";
    std::string b = unicode_ ? "Potrzeba co najmniej 80 × 25 znaków, jest " : "Potrzeba co najmniej 80 x 25 znakow, jest ";
    b += std::to_string(COLS) + (unicode_ ? " × " : " x ") + std::to_string(LINES) + ".";
    std::string c = "The terminal must be at least 80 x 25 characters.";
    int y = LINES / 2 - 1;
    mvaddstr(std::max(0, y), 0, a.c_str());
    mvaddstr(std::max(0, y + 1), 0, b.c_str());
    mvaddstr(std::max(0, y + 2), 0, c.c_str());
    curs_set(0);
    refresh();
  }

  void Style(uint8_t attr, attr_t& a, short& pair) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    a = A_NORMAL;
    pair = 0;
    if (palette_ != PaletteKind::Colour) {
      if (bg) a |= A_REVERSE;
      if (fg & 8) a |= A_BOLD;
      if (!bg && !fg) a |= A_INVIS;
      return;
    }
    short f = kCursesColour[fg & 7];
    if (fg & 8) {
      if (bright_) f = static_cast<short>(f + 8);
      else a |= A_BOLD;
    }
    int index = bg * 16 + fg + 1;
    if (index >= pairs_) {  // too few pairs: drop the bright foregrounds
      index = bg * 8 + (fg & 7) + 1;
      f = kCursesColour[fg & 7];
    }
    if (index < 256 && !made_[index]) {
      init_pair(static_cast<short>(index), f, kCursesColour[bg]);
      made_[index] = true;
    }
    pair = static_cast<short>(index);
  }

  // Codes of the modified cursor keys, which ncurses numbers at run time.
  void FindExtendedKeys() {
    struct { const char* name; uint16_t key; } names[] = {
        {"kLFT5", key::CtrlLeft}, {"kRIT5", key::CtrlRight}, {"kPRV5", key::CtrlPgUp},
        {"kNXT5", key::CtrlPgDn}, {"kHOM5", key::CtrlHome},  {"kEND5", key::CtrlEnd},
        {"kUP5", 0}, {"kDN5", 0}};
    for (int code = KEY_MAX; code < KEY_MAX + 1024 && extCount_ < 16; ++code) {
      const char* n = keyname(code);
      if (!n) continue;
      for (auto& k : names)
        if (k.key && std::strcmp(n, k.name) == 0) ext_[extCount_++] = {code, k.key};
    }
  }

  uint16_t FunctionKey(int c) {
    if (c >= KEY_F(1) && c <= KEY_F(10)) return static_cast<uint16_t>(key::F1 + ((c - KEY_F(1)) << 8));
    switch (c) {
      case KEY_UP: return key::Up;
      case KEY_DOWN: return key::Down;
      case KEY_LEFT: return key::Left;
      case KEY_RIGHT: return key::Right;
      case KEY_PPAGE: return key::PgUp;
      case KEY_NPAGE: return key::PgDn;
      case KEY_HOME: return key::Home;
      case KEY_END: return key::End;
      case KEY_IC: return key::Insert;
      case KEY_DC: return key::Delete;
      case KEY_BACKSPACE: return key::Backspace;
      case KEY_BTAB: return key::ShiftTab;
      case KEY_ENTER: return key::Enter;
      default: break;
    }
    for (int i = 0; i < extCount_; ++i)
      if (ext_[i].code == c) return ext_[i].key;
    return 0;
  }

  uint16_t CharKey(char32_t c) {
    if (c == 27) {
      // Esc alone, or Alt+key as Esc and the key.
      nodelay(stdscr, TRUE);
      wint_t next = 0;
      int r = wget_wch(stdscr, &next);
      nodelay(stdscr, FALSE);
      if (r == OK) {
        if (next >= 'a' && next <= 'z') return platform::AltLetterCode(static_cast<char>(next));
        if (next >= 'A' && next <= 'Z') return platform::AltLetterCode(static_cast<char>(next + 32));
        if (next >= '1' && next <= '9') return static_cast<uint16_t>((0x78 + (next - '1')) << 8);
        if (next == '0') return 0x8100;
        if (next == 27) return key::Esc;
      } else if (r == KEY_CODE_YES) {
        return FunctionKey(static_cast<int>(next));
      }
      return key::Esc;
    }
    if (c == 13 || c == 10) return key::Enter;
    if (c == 127 || c == 8) return key::Backspace;
    if (c < 0x80) return platform::KeyCodeForChar(static_cast<unsigned char>(c));
    // A character of the screen's code page (the Polish letters of its standard).
    for (int b = 0x80; b < 256; ++b)
      if (charset_.glyph[b] == c) return static_cast<uint16_t>(b);
    return 0;
  }

  // Turns one mouse report into events; true when something was queued.
  bool Mouse() {
    MEVENT me;
    if (getmouse(&me) != OK) return false;
    Event e;
    e.x = me.x;
    e.y = me.y;
    mmask_t s = me.bstate;
    auto down = [&](uint8_t bit) {
      held_ |= bit;
      e.kind = EvKind::MouseDown;
      e.buttons = held_;
      // A second press on the same cell within 400 ms is a double click.
      int at = e.y * kCols + e.x;
      auto now = std::chrono::steady_clock::now();
      e.twice = bit == 1 && at == lastAt_ && now - lastTime_ < std::chrono::milliseconds(400);
      lastAt_ = e.twice ? -1 : at;
      lastTime_ = now;
      pending_.push_back(e);
    };
    auto up = [&](uint8_t bit) {
      held_ = static_cast<uint8_t>(held_ & ~bit);
      e.kind = EvKind::MouseUp;
      e.buttons = held_;
      pending_.push_back(e);
    };
    if (s & BUTTON1_PRESSED) down(1);
    if (s & BUTTON3_PRESSED) down(2);
    if (s & BUTTON2_PRESSED) down(4);
    if (s & BUTTON4_PRESSED) { e.kind = EvKind::MouseDown; e.buttons = 0x08; pending_.push_back(e); }
#ifdef BUTTON5_PRESSED
    if (s & BUTTON5_PRESSED) { e.kind = EvKind::MouseDown; e.buttons = 0x10; pending_.push_back(e); }
#endif
    if (s & (BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED)) { down(1); up(1); }
    if (s & BUTTON1_RELEASED) up(1);
    if (s & BUTTON3_RELEASED) up(2);
    if (s & BUTTON2_RELEASED) up(4);
    if ((s & REPORT_MOUSE_POSITION) && pending_.empty()) {
      e.kind = EvKind::MouseMove;
      e.buttons = held_;
      pending_.push_back(e);
    }
    return !pending_.empty();
  }

  SCREEN* screen_ = nullptr;
  FILE* tty_ = nullptr;
  bool unicode_ = true, bright_ = false, wasSmall_ = false, resized_ = false;
  int pairs_ = 0;
  bool made_[256] = {};
  PaletteKind palette_ = PaletteKind::Colour;
  struct Ext { int code; uint16_t key; } ext_[16] = {};
  int extCount_ = 0;
  std::deque<Event> pending_;
  uint8_t held_ = 0;
  int lastAt_ = -1;
  std::chrono::steady_clock::time_point lastTime_{};
};
}  // namespace

std::unique_ptr<Backend> MakeTerminalBackend() { return std::make_unique<Terminal>(); }

}  // namespace textui

// The common part of the platform: the key buffer, the pointer queue and picture, the
// 18.2 Hz tick and its handler, presenting with rate limiting, the life of the process.
// The backend (backend.h) only delivers input, keeps time and shows finished frames.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/graph.h"
#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr uint64_t kTicksPerDay = 1573040;   // the PC's counter wraps at 0x1800B0
constexpr uint64_t kMsPerDay = 86400000;
constexpr uint64_t kPresentIntervalMs = 16;  // at most ~60 frames a second while polling
constexpr size_t kKeyBufferSize = 32;
constexpr size_t kPointerQueueSize = 16;
constexpr int kSeenToSettle = 2;

// The arrow the pointer shows until the program installs its own picture.
constexpr uint16_t kArrowMasks[32] = {
    // screen mask
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F,
    // pointer mask
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};
static_assert(sizeof(kArrowMasks) / sizeof(kArrowMasks[0]) == 32);

struct PointerSlot {
  int x = 0, y = 0;
  uint16_t buttons = 0;
  int seen = kSeenToSettle;
  bool moveOnly = false;   // queued by a movement (may absorb later movements)
};

// The screen as it was last presented: for skipping presents of an unchanged frame, and
// as the last frame after graphics has ended.
struct Shown {
  bool valid = false;
  Screen screen;
  bool pointerDrawn = false;
  int px = 0, py = 0;
};

struct PlatformState {
  std::string programName;
  Backend* backend = nullptr;
  bool inGraphics = false;
  bool finished = false;

  std::array<uint16_t, kKeyBufferSize> keys{};
  size_t keyHead = 0, keyCount = 0;

  std::vector<PointerSlot> pointer = {PointerSlot{}};
  bool pointerVisible = false;
  bool pointerInside = true;
  int hotX = 0, hotY = 0;
  std::array<uint16_t, 32> masks{};

  uint64_t ticksDone = 0;
  void (*tickHandler)() = nullptr;
  bool inTickHandler = false;

  void (*closeHandler)() = nullptr;

  int timeReadsInARow = 0;   // reads of the clock with no poll or pause between them
  // A key was just taken: the pointer query of the same pass applies no script command,
  // so the program handles that key before anything else arrives.
  bool keyJustTaken = false;

  uint64_t lastPresentMs = 0;
  bool invalidated = true;
  Shown shown;
  std::vector<uint32_t> rgb;
};

PlatformState& St() {
  static PlatformState s;
  return s;
}

// The programs under the running one (BeginInnerProgram), innermost last.
struct SuspendedProgram {
  PlatformState state;
  Screen screen;
  gfx::GraphState graph;
};
std::vector<SuspendedProgram>& Suspended() {
  static std::vector<SuspendedProgram> v;
  return v;
}

void (*g_exitHook)(int) = nullptr;

Backend& B() {
  PlatformState& s = St();
  if (!s.backend) s.backend = MakeHeadlessBackend();  // used before Start(): a test
  return *s.backend;
}

uint64_t TickIndexAt(uint64_t ms) {
  return (B().StartTimeOfDayMs() + ms) * kTicksPerDay / kMsPerDay;
}

uint64_t MsToNextTick(uint64_t now) {
  uint64_t next = TickIndexAt(now) + 1;
  uint64_t at = (next * kMsPerDay + kTicksPerDay - 1) / kTicksPerDay;  // first ms of it
  uint64_t start = B().StartTimeOfDayMs();
  return at > start + now ? at - start - now : 1;
}

void DispatchTicks() {
  PlatformState& s = St();
  if (s.inTickHandler) return;
  uint64_t t = TickIndexAt(B().NowMs());
  while (s.ticksDone < t) {
    ++s.ticksDone;
    if (!s.tickHandler) {
      s.ticksDone = t;
      break;
    }
    s.inTickHandler = true;
    s.tickHandler();
    s.inTickHandler = false;
  }
}

bool PointerShown() {
  PlatformState& s = St();
  return s.pointerVisible && s.pointerInside && B().PointerDevice();
}

// The colour the glass shows for each palette index of the current mode, as RenderRgb
// turns it, for the pointer picture.
void IndexColours(const Screen& scr, uint32_t out[256]) {
  Screen probe;
  probe.mode = scr.mode;
  probe.width = 256;
  probe.height = 1;
  probe.palette = scr.palette;
  probe.dac = scr.dac;
  probe.displayOn = true;
  probe.pixels.resize(256);
  for (int i = 0; i < 256; ++i) probe.pixels[i] = static_cast<uint8_t>(i);
  std::vector<uint32_t> rgb;
  RenderRgb(probe, rgb);
  for (int i = 0; i < 256; ++i) out[i] = rgb[i];
}

}  // namespace

ChangedArea FindChangedArea(const uint32_t* now, const uint32_t* before, int w, int h) {
  ChangedArea c{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const uint32_t* a = now + static_cast<size_t>(y) * w;
    const uint32_t* b = before + static_cast<size_t>(y) * w;
    if (std::equal(a, a + w, b)) continue;
    int l = 0, r = w - 1;
    while (a[l] == b[l]) ++l;
    while (a[r] == b[r]) --r;
    c.x0 = std::min(c.x0, l);
    c.x1 = std::max(c.x1, r + 1);
    c.y0 = std::min(c.y0, y);
    c.y1 = y + 1;
  }
  return c;
}

void DrawPointerPicture(const Screen& scr, std::vector<uint32_t>& rgb, int px, int py, int hotX,
                        int hotY, const uint16_t masks[32]) {
  uint32_t colour[256];
  IndexColours(scr, colour);
  const uint8_t all = scr.mode == VideoMode::Mcga320x200x256 ? 0xFF
                      : scr.mode == VideoMode::Cga320x200x4  ? 0x03
                      : scr.mode == VideoMode::Cga640x200x2  ? 0x01
                                                             : 0x0F;
  for (int row = 0; row < 16; ++row) {
    int y = py - hotY + row;
    if (y < 0 || y >= scr.height) continue;
    for (int col = 0; col < 16; ++col) {
      int x = px - hotX + col;
      if (x < 0 || x >= scr.width) continue;
      uint16_t bit = static_cast<uint16_t>(0x8000 >> col);
      bool keep = masks[row] & bit;
      bool flip = masks[16 + row] & bit;
      if (keep && !flip) continue;
      uint8_t bg = scr.pixels[static_cast<size_t>(y) * scr.width + x];
      uint8_t v = static_cast<uint8_t>(((keep ? bg : 0) ^ (flip ? all : 0)) & all);
      rgb[static_cast<size_t>(y) * scr.width + x] = colour[v];
    }
  }
}

namespace {

bool SameFrame(const Screen& a, const Screen& b) {
  return a.mode == b.mode && a.width == b.width && a.height == b.height &&
         a.displayOn == b.displayOn && a.palette == b.palette && a.dac == b.dac &&
         a.pixels == b.pixels;
}

void PresentNow(bool force) {
  PlatformState& s = St();
  const Screen& scr = TheScreen();
  if (!s.inGraphics || scr.width <= 0 || scr.height <= 0) return;
  if (scr.pixels.size() != static_cast<size_t>(scr.width) * scr.height) return;
  // Without a window there is nothing to show, and comparing the whole frame at every
  // poll of a long headless run costs more than the run itself. The last frame for the
  // exit shot is kept when graphics end (LeaveGraphics, FollowScreenMode).
  if (!B().HasWindow()) return;
  PointerState p = input::LatestPointer();
  bool drawPointer = PointerShown() && scr.displayOn;
  Shown& sh = s.shown;
  if (!force && !s.invalidated && sh.valid && sh.pointerDrawn == drawPointer &&
      (!drawPointer || (sh.px == p.x && sh.py == p.y)) && SameFrame(sh.screen, scr))
    return;
  sh.valid = true;
  sh.screen = scr;
  sh.pointerDrawn = drawPointer;
  sh.px = p.x;
  sh.py = p.y;
  s.invalidated = false;
  s.lastPresentMs = B().NowMs();
  RenderRgb(scr, s.rgb);
  if (drawPointer) DrawPointerPicture(scr, s.rgb, p.x, p.y, s.hotX, s.hotY, s.masks.data());
  B().Present(s.rgb.data(), scr.width, scr.height);
}

// Presents if the last present is long enough ago (polls and pauses).
void PresentSometimes() {
  PlatformState& s = St();
  uint64_t now = B().NowMs();
  if (now - s.lastPresentMs >= kPresentIntervalMs || now < s.lastPresentMs) PresentNow(false);
}

// Leaves graphics by itself when the program switched the screen to text mode directly.
void FollowScreenMode() {
  PlatformState& s = St();
  if (s.inGraphics && TheScreen().mode == VideoMode::Text) {
    const Screen& scr = TheScreen();
    if (scr.width > 0 && scr.pixels.size() == static_cast<size_t>(scr.width) * scr.height) {
      s.shown.screen = scr;
      s.shown.valid = true;
    }
    B().CloseWindow();
    s.inGraphics = false;
  }
}

void AfterLook() {
  St().timeReadsInARow = 0;
  FollowScreenMode();
  DispatchTicks();
  PresentSometimes();
}

uint32_t WaitTimeout() {
  uint64_t t = St().tickHandler ? MsToNextTick(B().NowMs()) : 1000;
  return static_cast<uint32_t>(std::clamp<uint64_t>(t, 1, 1000));
}

void AtExit() { Shutdown(); }

}  // namespace

// ---- life of the process ------------------------------------------------------------

void Start(int, char**, std::string_view programName) {
  ResetPlatform();
  PlatformState& s = St();
  s.programName = std::string(programName);
#ifdef __EMSCRIPTEN__
  // The page's build has the canvas in place of the window.
  std::string video = SettingOr("TVT_VIDEO", "web");
  if (video == "headless") {
    s.backend = MakeHeadlessBackend();
  } else {
    s.backend = MakeWebBackend();
  }
#else
  std::string video = SettingOr("TVT_VIDEO", "sdl");
  if (video == "headless") {
    s.backend = MakeHeadlessBackend();
  } else {
    if (video != "sdl")
      std::fprintf(stderr, "%s: TVT_VIDEO=%s is not known, using sdl\n", s.programName.c_str(),
                   video.c_str());
    s.backend = MakeSdlBackend();
  }
#endif
  s.ticksDone = TickIndexAt(B().NowMs());
  // Objects that Shutdown() uses are made before the exit hook is registered, so that
  // they outlive it when main() returns.
  TheScreen();
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(AtExit);
  }
}

const std::string& ProgramName() { return St().programName; }

bool EnterGraphics(VideoMode mode) {
  PlatformState& s = St();
  if (mode == VideoMode::Text) {
    LeaveGraphics();
    return true;
  }
  SetScreenMode(mode);
  if (!s.inGraphics) {
    if (!B().OpenWindow(TheScreen())) {
      SetScreenMode(VideoMode::Text);
      return false;
    }
    s.inGraphics = true;
  }
  // The pointer driver's reset: centre of the screen, hidden, the arrow picture.
  const Screen& scr = TheScreen();
  uint16_t buttons = input::LatestPointer().buttons;
  s.pointer.assign(1, PointerSlot{scr.width / 2, scr.height / 2, buttons, kSeenToSettle, false});
  s.pointerVisible = false;
  SetPointerShape(0, 0, kArrowMasks);
  s.invalidated = true;
  PresentNow(true);
  return true;
}

void LeaveGraphics() {
  PlatformState& s = St();
  if (s.inGraphics) {
    const Screen& scr = TheScreen();
    if (scr.width > 0 && scr.pixels.size() == static_cast<size_t>(scr.width) * scr.height) {
      s.shown.screen = scr;
      s.shown.valid = true;
    }
    B().CloseWindow();
    s.inGraphics = false;
  }
  if (TheScreen().mode != VideoMode::Text) SetScreenMode(VideoMode::Text);
}

bool InGraphics() { return St().inGraphics; }

void Exit(int code) {
  Shutdown();
  if (g_exitHook && !Suspended().empty()) g_exitHook(code);
  std::exit(code);
}

void SetExitHook(void (*hook)(int)) { g_exitHook = hook; }

void BeginInnerProgram() {
  PlatformState& s = St();
  Suspended().push_back(SuspendedProgram{std::move(s), TheScreen(), gfx::State()});
  s = PlatformState{};
  TheScreen() = Screen{};
  gfx::State() = gfx::GraphState{};
}

void EndInnerProgram() {
  auto& stack = Suspended();
  if (stack.empty()) return;
  PlatformState& s = St();
  if (!s.finished && s.backend) s.backend->Finish();
  delete s.backend;
  SuspendedProgram& top = stack.back();
  s = std::move(top.state);
  TheScreen() = std::move(top.screen);
  gfx::State() = top.graph;
  stack.pop_back();
  // The starter's frame comes back at once, whatever was shown over it.
  s.invalidated = true;
  PresentNow(true);
}

void SetCloseHandler(void (*handler)()) { St().closeHandler = handler; }

void Shutdown() {
  PlatformState& s = St();
  if (s.finished || !s.backend) return;
  s.finished = true;
  s.tickHandler = nullptr;
  TheScreen().displayOn = true;
  s.backend->Tone(0);
  s.backend->Finish();
  std::fflush(stdout);
}

void ResetPlatform() {
  PlatformState& s = St();
  delete s.backend;
  s = PlatformState{};
}

bool CurrentFrame(std::vector<uint32_t>& rgb, int& width, int& height) {
  PlatformState& s = St();
  const Screen& scr = TheScreen();
  if (s.inGraphics && scr.width > 0 && scr.height > 0 &&
      scr.pixels.size() == static_cast<size_t>(scr.width) * scr.height) {
    RenderRgb(scr, rgb);
    width = scr.width;
    height = scr.height;
    return true;
  }
  if (!s.shown.valid) return false;
  RenderRgb(s.shown.screen, rgb);
  width = s.shown.screen.width;
  height = s.shown.screen.height;
  return true;
}

// ---- display -----------------------------------------------------------------------

void SetDisplay(bool on) { TheScreen().displayOn = on; }

void TakeFocus() { B().TakeFocus(); }

void RepeatInputScript() { B().RepeatInput(); }

void Present() {
  FollowScreenMode();
  PresentNow(false);
}

// ---- keyboard ------------------------------------------------------------------------

bool KeyPressed() {
  PlatformState& s = St();
  s.keyJustTaken = false;
  B().Poll(Look::Key);
  bool pending = s.keyCount > 0;
  if (!pending) B().Idle();
  AfterLook();
  return pending;
}

uint16_t ReadKey() {
  PlatformState& s = St();
  B().Poll(Look::Key);
  while (s.keyCount == 0) {
    FollowScreenMode();
    PresentNow(false);
    B().Wait(Look::Key, WaitTimeout());
    DispatchTicks();
  }
  uint16_t k = s.keys[s.keyHead];
  s.keyHead = (s.keyHead + 1) % kKeyBufferSize;
  --s.keyCount;
  s.keyJustTaken = true;
  AfterLook();
  return k;
}

// ---- pointer -------------------------------------------------------------------------

bool PointerPresent() { return B().PointerDevice(); }

PointerState QueryPointer() {
  PlatformState& s = St();
  if (!s.keyJustTaken) B().Poll(Look::Pointer);
  bool changed = input::PointerChanged();
  if (s.pointer.size() > 1 && s.pointer.front().seen >= kSeenToSettle)
    s.pointer.erase(s.pointer.begin());
  PointerSlot& p = s.pointer.front();
  if (p.seen < kSeenToSettle) ++p.seen;
  if (!changed) B().Idle();
  AfterLook();
  if (!B().PointerDevice()) return PointerState{};
  return PointerState{p.x, p.y, p.buttons};
}

void SetPointerPosition(int x, int y) {
  PlatformState& s = St();
  for (PointerSlot& p : s.pointer) {
    p.x = x;
    p.y = y;
  }
  B().WarpPointer(x, y);
}

void SetPointerVisible(bool visible) { St().pointerVisible = visible; }

void SetPointerShape(int hotX, int hotY, const uint16_t masks[32]) {
  PlatformState& s = St();
  s.hotX = hotX;
  s.hotY = hotY;
  std::copy(masks, masks + 32, s.masks.begin());
  s.invalidated = true;
}

void WaitInput(bool pointerOnly) {
  PlatformState& s = St();
  s.timeReadsInARow = 0;
  s.keyJustTaken = false;
  FollowScreenMode();
  PresentNow(false);
  while ((pointerOnly || s.keyCount == 0) && !input::PointerChanged()) {
    B().Wait(pointerOnly ? Look::Pointer : Look::Any, WaitTimeout());
    FollowScreenMode();
    DispatchTicks();
    PresentSometimes();
  }
}

// ---- time ----------------------------------------------------------------------------

void Delay(uint32_t ms) {
  St().timeReadsInARow = 0;
  FollowScreenMode();
  PresentSometimes();
  uint64_t end = B().NowMs() + ms;
  for (;;) {
    uint64_t now = B().NowMs();
    if (now >= end) break;
    uint64_t step = std::min<uint64_t>({end - now, MsToNextTick(now), 10});
    B().Sleep(static_cast<uint32_t>(step));
    FollowScreenMode();
    DispatchTicks();
    PresentSometimes();
  }
  DispatchTicks();
}

// A program that reads the clock over and over without polling or pausing is waiting for
// time: the backend may move a virtual clock on, and the frame is presented now and then.
void TimeRead() {
  PlatformState& s = St();
  if (++s.timeReadsInARow > 1) B().BusyTimeRead();
  DispatchTicks();
  PresentSometimes();
}

uint64_t NowMs() {
  TimeRead();
  return B().NowMs();
}

uint32_t TickCount() {
  TimeRead();
  return static_cast<uint32_t>(TickIndexAt(B().NowMs()) % kTicksPerDay);
}

TimeOfDay Clock() {
  TimeRead();
  uint64_t t = (B().StartTimeOfDayMs() + B().NowMs()) % kMsPerDay;
  return TimeOfDay{static_cast<int>(t / 3600000), static_cast<int>(t / 60000 % 60),
                   static_cast<int>(t / 1000 % 60), static_cast<int>(t / 10 % 100)};
}

void SetTickHandler(void (*handler)()) {
  PlatformState& s = St();
  if (!s.tickHandler && handler) s.ticksDone = TickIndexAt(B().NowMs());
  s.tickHandler = handler;
}

// ---- speaker -------------------------------------------------------------------------

void Tone(unsigned hz) { B().Tone(hz); }
void NoTone() { B().Tone(0); }
void Sweep(unsigned fromHz, unsigned toHz) { B().Sweep(fromHz, toHz); }

// ---- memory --------------------------------------------------------------------------

uint32_t LargestFreeBlock() {
  long v = SettingInt("TVT_MEMORY", 600000);
  return static_cast<uint32_t>(std::clamp<long>(v, 0, 0xFFFFFFFFL));
}

// ---- backends' side ------------------------------------------------------------------

uint16_t KeyCodeForUnicode(char32_t c) {
  if (c < 0x80) return KeyCodeForChar(static_cast<unsigned char>(c));
  int b = mazovia::PolishByte(c);
  if (b < 0)
    for (int i = 0; i < 128; ++i)
      if (mazovia::kHighHalf[i] == c) b = 0x80 + i;
  return b < 0 ? 0 : static_cast<uint16_t>(b);
}

namespace input {

void PushKey(uint16_t code) {
  PlatformState& s = St();
  if (s.keyCount == kKeyBufferSize) return;
  s.keys[(s.keyHead + s.keyCount) % kKeyBufferSize] = code;
  ++s.keyCount;
}

void PushPointer(int x, int y, uint16_t buttons, bool coalesce) {
  PlatformState& s = St();
  const Screen& scr = TheScreen();
  if (scr.width > 0) x = std::clamp(x, 0, scr.width - 1);
  if (scr.height > 0) y = std::clamp(y, 0, scr.height - 1);
  PointerSlot& last = s.pointer.back();
  if ((coalesce && last.moveOnly && last.seen == 0 && last.buttons == buttons) ||
      s.pointer.size() == kPointerQueueSize) {
    last.x = x;
    last.y = y;
    last.buttons = buttons;
    return;
  }
  s.pointer.push_back(PointerSlot{x, y, buttons, 0, coalesce});
}

PointerState LatestPointer() {
  const PointerSlot& p = St().pointer.back();
  return PointerState{p.x, p.y, p.buttons};
}

void SetPointerInside(bool inside) { St().pointerInside = inside; }

bool KeysPending() { return St().keyCount > 0; }

bool PointerChanged() {
  const auto& q = St().pointer;
  return q.size() > 1 || q.front().seen == 0;
}

bool PointerSettled() {
  const auto& q = St().pointer;
  return q.size() == 1 && q.front().seen >= kSeenToSettle;
}

void RequestClose() {
  PlatformState& s = St();
  if (s.closeHandler)
    s.closeHandler();
  else
    Exit(0);
}

void Invalidate() { St().invalidated = true; }

}  // namespace input
}  // namespace platform

// The SDL backend: one window showing the frame, the keyboard and mouse as BIOS-style
// key codes and pointer states, real time, and the speaker as a square wave on the sound
// device.
//
// Window: it opens at the largest whole multiple of 640x480 that fits the desktop
// (TVT_SCALE sets the factor, TVT_FULLSCREEN=1 starts on the whole desktop, Alt+Enter
// switches between the two). Every mode is shown with the 4:3 shape of the PC's screen,
// letterboxed: 320x200 and 640x350/200 pixels are stretched to it. The picture is scaled
// by a whole number when that fills most of the window, otherwise it fills the window
// with nearest-neighbour scaling. Pointer positions are mapped back to the mode's pixels.
// The desktop's cursor is hidden over the window; the program's pointer is drawn into
// the presented picture by the common part.
//
// Keys: keys that type a character arrive as text (so that the keyboard layout, Polish
// letters included, is honoured) and get their US scan code; keys without a character,
// Ctrl and left-Alt combinations come from the key events through kSpecialKeys.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/mazovia.h"
#include "platform/settings.h"

namespace platform {
namespace {

// SDL is loaded when the first program asks for this backend (dlopen), so that programs
// run headless — the tests, the benchmarks — start without loading SDL and the dozens of
// libraries behind it. Without the library every call is a harmless stand-in and no
// window can be opened.
#define TVT_SDL_FUNCTIONS(X) \
  X(CloseAudioDevice) \
  X(CreateRenderer) \
  X(CreateTexture) \
  X(CreateWindow) \
  X(DestroyRenderer) \
  X(DestroyTexture) \
  X(DestroyWindow) \
  X(GetDisplayUsableBounds) \
  X(GetError) \
  X(GetRendererOutputSize) \
  X(GetWindowFlags) \
  X(GetWindowSurface) \
  X(GetWindowSize) \
  X(InitSubSystem) \
  X(OpenAudioDevice) \
  X(PauseAudioDevice) \
  X(PollEvent) \
  X(Quit) \
  X(QuitSubSystem) \
  X(RaiseWindow) \
  X(RenderClear) \
  X(RenderCopy) \
  X(RenderPresent) \
  X(SetHint) \
  X(SetRenderDrawColor) \
  X(SetWindowFullscreen) \
  X(SetWindowInputFocus) \
  X(SetWindowMinimumSize) \
  X(ShowCursor) \
  X(StartTextInput) \
  X(UpdateTexture) \
  X(UpdateWindowSurface) \
  X(UpdateWindowSurfaceRects) \
  X(WaitEventTimeout) \
  X(WarpMouseInWindow) \
  X(WasInit)

template <typename F>
struct Stand;
template <typename R, typename... A>
struct Stand<R (*)(A...)> {
  static R Call(A...) {
    if constexpr (std::is_same_v<R, const char*>)
      return "the SDL library could not be loaded";
    else if constexpr (!std::is_void_v<R>)
      return R{};
  }
};

struct SdlApi {
  bool loaded = false;
#define X(name) decltype(&::SDL_##name) name = &Stand<decltype(&::SDL_##name)>::Call;
  TVT_SDL_FUNCTIONS(X)
#undef X
};

SdlApi& Api() {
  static SdlApi api;
  return api;
}

bool LoadSdl() {
  SdlApi& api = Api();
  if (api.loaded) return true;
  void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) lib = dlopen("libSDL2.so", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return false;
  SdlApi loaded;
  bool all = true;
#define X(name)                                                            \
  if (void* f = dlsym(lib, "SDL_" #name))                                  \
    loaded.name = reinterpret_cast<decltype(&::SDL_##name)>(f);           \
  else                                                                     \
    all = false;
  TVT_SDL_FUNCTIONS(X)
#undef X
  if (!all) return false;
  loaded.loaded = true;
  api = loaded;
  return true;
}

// The X server gone: Xlib ends the process (exit) from inside whichever SDL call found
// the connection broken, and SDL's teardown in the exit hook would then wait for ever for
// events of the dead display (an unmap after hiding the window). So the backend watches for
// it and leaves the window alone on that way out. Xlib is SDL's (dlopen), reached without its
// headers; on any other video driver it is not loaded and nothing is watched.
struct _XDisplay;
std::atomic<bool> displayLost{false};

int OnDisplayLost(_XDisplay*) {
  displayLost = true;
  std::fprintf(stderr, "%s: the connection to the display is broken\n", ProgramName().c_str());
  return 0;  // Xlib goes on with exit(1)
}

void WatchDisplay() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(_XDisplay*);
  if (void* f = dlsym(x11, "XSetIOErrorHandler"))
    reinterpret_cast<Handler (*)(Handler)>(f)(&OnDisplayLost);
  dlclose(x11);  // the reference of RTLD_NOLOAD; SDL keeps its own
}

// Codes of a key alone, with Shift, with Ctrl and with Alt (0: the combination gives
// nothing).
struct SpecialKey {
  SDL_Keycode sym;
  uint16_t plain, shift, ctrl, alt;
};
constexpr SpecialKey kSpecialKeys[] = {
    //  key                plain   shift   ctrl    alt
    {SDLK_ESCAPE,       0x011B, 0x011B, 0x011B, 0x0100},
    {SDLK_RETURN,       0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    // The keyboard service the programs read gives the keypad's Enter and '/' the codes of
    // the main keys (E00D and E02F are the enhanced service's, which they never call).
    {SDLK_KP_ENTER,     0x1C0D, 0x1C0D, 0x1C0A, 0xA600},
    {SDLK_TAB,          0x0F09, 0x0F00, 0x9400, 0xA500},
    {SDLK_BACKSPACE,    0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {SDLK_UP,           0x4800, 0x4800, 0x8D00, 0x9800},
    {SDLK_DOWN,         0x5000, 0x5000, 0x9100, 0xA000},
    {SDLK_LEFT,         0x4B00, 0x4B00, 0x7300, 0x9B00},
    {SDLK_RIGHT,        0x4D00, 0x4D00, 0x7400, 0x9D00},
    {SDLK_PAGEUP,       0x4900, 0x4900, 0x8400, 0x9900},
    {SDLK_PAGEDOWN,     0x5100, 0x5100, 0x7600, 0xA100},
    {SDLK_HOME,         0x4700, 0x4700, 0x7700, 0x9700},
    {SDLK_END,          0x4F00, 0x4F00, 0x7500, 0x9F00},
    {SDLK_INSERT,       0x5200, 0x5200, 0x9200, 0xA200},
    {SDLK_DELETE,       0x5300, 0x5300, 0x9300, 0xA300},
    {SDLK_F1,           0x3B00, 0x5400, 0x5E00, 0x6800},
    {SDLK_F2,           0x3C00, 0x5500, 0x5F00, 0x6900},
    {SDLK_F3,           0x3D00, 0x5600, 0x6000, 0x6A00},
    {SDLK_F4,           0x3E00, 0x5700, 0x6100, 0x6B00},
    {SDLK_F5,           0x3F00, 0x5800, 0x6200, 0x6C00},
    {SDLK_F6,           0x4000, 0x5900, 0x6300, 0x6D00},
    {SDLK_F7,           0x4100, 0x5A00, 0x6400, 0x6E00},
    {SDLK_F8,           0x4200, 0x5B00, 0x6500, 0x6F00},
    {SDLK_F9,           0x4300, 0x5C00, 0x6600, 0x7000},
    {SDLK_F10,          0x4400, 0x5D00, 0x6700, 0x7100},
    {SDLK_F11,          0x8500, 0x8700, 0x8900, 0x8B00},
    {SDLK_F12,          0x8600, 0x8800, 0x8A00, 0x8C00},
    // The keypad's operators: recognised by their own scan codes.
    {SDLK_KP_PLUS,      0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {SDLK_KP_MINUS,     0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {SDLK_KP_MULTIPLY,  0x372A, 0x372A, 0x9600, 0x3700},
    {SDLK_KP_DIVIDE,    0x352F, 0x352F, 0x9500, 0xA400},
};

// The keypad with Num Lock off: the movement keys (keypad 0..9, then the point).
constexpr uint16_t kKeypadMoves[11] = {
    key::Insert, key::End, key::Down, key::PgDn, key::Left, 0x4C00,
    key::Right, key::Home, key::Up, key::PgUp, key::Delete,
};
static_assert(sizeof(kKeypadMoves) / sizeof(kKeypadMoves[0]) == 11);

// Alt with the top row: Alt+1 .. Alt+9, Alt+0, Alt+-, Alt+=.
uint16_t AltTopRow(SDL_Keycode sym) {
  if (sym >= SDLK_1 && sym <= SDLK_9) return static_cast<uint16_t>(0x7800 + ((sym - SDLK_1) << 8));
  if (sym == SDLK_0) return 0x8100;
  if (sym == SDLK_MINUS) return 0x8200;
  if (sym == SDLK_EQUALS) return 0x8300;
  return 0;
}

// ---- speaker -----------------------------------------------------------------------------

constexpr int kRate = 44100;
constexpr int kSweepMs = 6;
constexpr int16_t kAmplitude = 2500;

struct Speaker {
  SDL_AudioDeviceID device = 0;
  bool failed = false;
  std::atomic<unsigned> hz{0};
  std::atomic<unsigned> sweepFrom{0}, sweepTo{0};
  std::atomic<int> sweepSerial{0};
  // The audio thread's own state.
  double phase = 0;
  int sweepSeen = 0;
  int sweepLeft = 0;
  unsigned from = 0, to = 0;
};

void FillAudio(void* user, Uint8* stream, int len) {
  auto* sp = static_cast<Speaker*>(user);
  auto* out = reinterpret_cast<int16_t*>(stream);
  int n = len / 2;
  int serial = sp->sweepSerial.load();
  if (serial != sp->sweepSeen) {
    sp->sweepSeen = serial;
    sp->from = sp->sweepFrom.load();
    sp->to = sp->sweepTo.load();
    sp->sweepLeft = kRate * kSweepMs / 1000;
  }
  const int sweepLen = kRate * kSweepMs / 1000;
  for (int i = 0; i < n; ++i) {
    double f;
    if (sp->sweepLeft > 0) {
      double t = 1.0 - static_cast<double>(sp->sweepLeft) / sweepLen;
      f = sp->from + (static_cast<double>(sp->to) - sp->from) * t;
      --sp->sweepLeft;
    } else {
      f = sp->hz.load(std::memory_order_relaxed);
    }
    if (f <= 0) {
      out[i] = 0;
      continue;
    }
    sp->phase += f / kRate;
    sp->phase -= std::floor(sp->phase);
    out[i] = sp->phase < 0.5 ? kAmplitude : static_cast<int16_t>(-kAmplitude);
  }
}

class Sdl final : public Backend {
 public:
  Sdl() : start_(std::chrono::steady_clock::now()) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    startOfDay_ = static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
    audioOff_ = SettingOr("TVT_AUDIO", "1") == "0";
  }

  ~Sdl() override { Finish(); }

  bool OpenWindow(const Screen& s) override {
    if (window_) return true;
    if (!Api().loaded) return false;
    Api().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window's surface as the display system's own image (shared memory on X11), not
    // a texture of a renderer that may rasterise in software.
    Api().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Api().SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (Api().InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "%s: no display: %s\n", ProgramName().c_str(), Api().GetError());
      return false;
    }
    WatchDisplay();
    int scale = static_cast<int>(SettingInt("TVT_SCALE", 0));
    if (scale <= 0) scale = FittingScale();
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (SettingOr("TVT_FULLSCREEN", "0") == "1") flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = Api().CreateWindow(ProgramName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               640 * scale, 480 * scale, flags);
    // Frames go straight into the window's own surface, scaled here, and only the part
    // that changed is sent to the display: a typed letter or a sparkle costs a few cells, not
    // a whole frame through a (possibly software) renderer. A renderer is the fallback for
    // surfaces that are not 32-bit RGB.
    if (window_ && !UseSurface()) {
      renderer_ = Api().CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
      if (!renderer_) renderer_ = Api().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window_ || (!renderer_ && !surfaceMode_)) {
      std::fprintf(stderr, "%s: cannot open a window: %s\n", ProgramName().c_str(), Api().GetError());
      CloseWindow();
      return false;
    }
    Api().SetWindowMinimumSize(window_, 320, 240);
    Api().ShowCursor(SDL_DISABLE);
    Api().StartTextInput();
    input::SetPointerInside(false);
    (void)s;
    return true;
  }

  void CloseWindow() override {
    if (texture_) Api().DestroyTexture(texture_);
    if (renderer_) Api().DestroyRenderer(renderer_);
    if (window_) Api().DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    texW_ = texH_ = 0;
    surfaceMode_ = false;
    last_.clear();
    if (Api().WasInit(SDL_INIT_VIDEO)) Api().QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool HasWindow() override { return renderer_ != nullptr || surfaceMode_; }

  // The window's surface when it is 32-bit with red, green, blue at bits 16, 8, 0 (as the
  // frames are); false leaves the renderer to draw.
  bool UseSurface() {
    SDL_Surface* sf = Api().GetWindowSurface(window_);
    surfaceMode_ = sf && sf->format && sf->format->BytesPerPixel == 4 &&
                   sf->format->Rmask == 0x00FF0000 && sf->format->Gmask == 0x0000FF00 &&
                   sf->format->Bmask == 0x000000FF;
    return surfaceMode_;
  }

  // Scales the frame's rows y0..y1-1, columns x0..x1-1 into the picture's place on the
  // surface (nearest pixel) and returns the surface rectangle they cover.
  SDL_Rect ScaleInto(SDL_Surface* sf, const uint32_t* rgb, int w, int h, const SDL_Rect& d, int x0,
                     int y0, int x1, int y1) {
    const int dx0 = d.x + static_cast<int>(static_cast<int64_t>(x0) * d.w / w);
    const int dx1 = d.x + static_cast<int>((static_cast<int64_t>(x1) * d.w + w - 1) / w);
    const int dy0 = d.y + static_cast<int>(static_cast<int64_t>(y0) * d.h / h);
    const int dy1 = d.y + static_cast<int>((static_cast<int64_t>(y1) * d.h + h - 1) / h);
    auto* base = static_cast<uint8_t*>(sf->pixels);
    for (int dy = std::max(dy0, 0); dy < std::min(dy1, sf->h); ++dy) {
      const int sy = std::min(h - 1, static_cast<int>(static_cast<int64_t>(dy - d.y) * h / d.h));
      const uint32_t* src = rgb + static_cast<size_t>(sy) * w;
      auto* out = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(dy) * sf->pitch);
      for (int dx = std::max(dx0, 0); dx < std::min(dx1, sf->w); ++dx)
        out[dx] = src[std::min(w - 1, static_cast<int>(static_cast<int64_t>(dx - d.x) * w / d.w))];
    }
    return SDL_Rect{dx0, dy0, dx1 - dx0, dy1 - dy0};
  }

  void PresentToSurface(const uint32_t* rgb, int w, int h) {
    SDL_Surface* sf = Api().GetWindowSurface(window_);  // a new one after a resize
    if (!sf || !sf->pixels) return;
    const SDL_Rect d = Destination();
    const size_t n = static_cast<size_t>(w) * h;
    // What changed since the last frame; nothing changed means the window must be drawn
    // again (uncovered, resized): the whole of it then.
    const bool comparable = last_.size() == n && lastW_ == w && sf == lastSurface_ &&
                            sf->w == lastSurfaceW_ && sf->h == lastSurfaceH_;
    const ChangedArea area =
        comparable ? FindChangedArea(rgb, last_.data(), w, h) : ChangedArea{w, h, 0, 0};
    last_.assign(rgb, rgb + n);
    lastW_ = w;
    lastSurface_ = sf;
    lastSurfaceW_ = sf->w;
    lastSurfaceH_ = sf->h;
    if (comparable && !area.Empty()) {
      const SDL_Rect r = ScaleInto(sf, rgb, w, h, d, area.x0, area.y0, area.x1, area.y1);
      Api().UpdateWindowSurfaceRects(window_, &r, 1);
      return;
    }
    auto* base = static_cast<uint8_t*>(sf->pixels);
    for (int y = 0; y < sf->h; ++y) std::fill_n(reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * sf->pitch), sf->w, 0xFF000000u);
    ScaleInto(sf, rgb, w, h, d, 0, 0, w, h);
    Api().UpdateWindowSurface(window_);
  }

  void Present(const uint32_t* rgb, int w, int h) override {
    if (surfaceMode_) {
      PresentToSurface(rgb, w, h);
      return;
    }
    if (!renderer_) return;
    if (!texture_ || texW_ != w || texH_ != h) {
      if (texture_) Api().DestroyTexture(texture_);
      texture_ = Api().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      if (!texture_) return;
      texW_ = w;
      texH_ = h;
    }
    Api().UpdateTexture(texture_, nullptr, rgb, w * 4);
    SDL_Rect dest = Destination();
    Api().SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    Api().RenderClear(renderer_);
    Api().RenderCopy(renderer_, texture_, nullptr, &dest);
    Api().RenderPresent(renderer_);
  }

  void Poll(Look) override { Pump(); }
  void BusyTimeRead() override {}
  void Idle() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

  void Wait(Look, uint32_t timeoutMs) override {
    if (!window_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
      return;
    }
    SDL_Event e;
    if (Api().WaitEventTimeout(&e, static_cast<int>(timeoutMs))) {
      Handle(e);
      Pump();
    }
  }

  void Sleep(uint32_t ms) override {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  uint64_t NowMs() override {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
  }
  uint32_t StartTimeOfDayMs() override { return startOfDay_; }
  bool PointerDevice() override { return window_ != nullptr; }

  void WarpPointer(int x, int y) override {
    if (!window_ || !texW_) return;
    SDL_Rect d = Destination();
    float ratio = OutputRatio();
    int wx = static_cast<int>((d.x + (x + 0.5) * d.w / texW_) / ratio);
    int wy = static_cast<int>((d.y + (y + 0.5) * d.h / texH_) / ratio);
    Api().WarpMouseInWindow(window_, wx, wy);
  }

  void Tone(unsigned hz) override {
    if (!Audio()) return;
    speaker_.hz = hz;
  }

  void Sweep(unsigned fromHz, unsigned toHz) override {
    if (!Audio()) return;
    speaker_.hz = 0;
    speaker_.sweepFrom = fromHz;
    speaker_.sweepTo = toHz;
    ++speaker_.sweepSerial;
  }

  void TakeFocus() override {
    if (!window_) return;
    Api().RaiseWindow(window_);
    Api().SetWindowInputFocus(window_);
  }

  void Finish() override {
    if (speaker_.device) {
      Api().CloseAudioDevice(speaker_.device);
      speaker_.device = 0;
    }
    if (displayLost) return;  // on the way out of Xlib's exit: nothing more to the display
    CloseWindow();
    if (Api().WasInit(0)) Api().Quit();
  }

 private:
  int FittingScale() {
    SDL_Rect r;
    if (Api().GetDisplayUsableBounds(0, &r) != 0) return 2;
    // Room for the window's title bar.
    int s = std::min(r.w / 640, (r.h - 40) / 480);
    return std::max(s, 1);
  }

  // Drawable pixels: the renderer's output, or the window's surface.
  void OutputSize(int& ow, int& oh) {
    if (renderer_) {
      Api().GetRendererOutputSize(renderer_, &ow, &oh);
    } else if (SDL_Surface* sf = window_ ? Api().GetWindowSurface(window_) : nullptr) {
      ow = sf->w;
      oh = sf->h;
    }
  }
  float OutputRatio() {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    Api().GetWindowSize(window_, &ww, &wh);
    ow = ww;
    OutputSize(ow, oh);
    return ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
  }

  // The 4:3 picture inside the window's drawable area.
  SDL_Rect Destination() {
    int ow = 640, oh = 480;
    OutputSize(ow, oh);
    int fw = ow, fh = ow * 3 / 4;
    if (fh > oh) {
      fh = oh;
      fw = oh * 4 / 3;
    }
    int k = std::min(ow / 640, oh / 480);
    // Whole-number scaling keeps every pixel the same size; it is used unless it would
    // leave the picture much smaller than the window allows.
    if (k >= 1 && 480 * k * 100 >= fh * 85) {
      fw = 640 * k;
      fh = 480 * k;
    }
    return SDL_Rect{(ow - fw) / 2, (oh - fh) / 2, fw, fh};
  }

  // The sound libraries report a missing device on standard error, a dozen lines at a
  // time; they are kept quiet and the program says it once, in one line.
  class QuietStderr {
   public:
    QuietStderr() {
      std::fflush(stderr);
      saved_ = dup(2);
      const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (saved_ >= 0 && null >= 0) dup2(null, 2);
      if (null >= 0) close(null);
    }
    ~QuietStderr() {
      std::fflush(stderr);
      if (saved_ >= 0) {
        dup2(saved_, 2);
        close(saved_);
      }
    }

   private:
    int saved_ = -1;
  };

  bool Audio() {
    if (audioOff_ || speaker_.failed) return false;
    if (speaker_.device) return true;
    if (!OpenSpeaker()) {
      speaker_.failed = true;
      std::fprintf(stderr, "%s: no sound device; the sounds are left out\n",
                   platform::ProgramName().c_str());
      return false;
    }
    return true;
  }

  bool OpenSpeaker() {
    const QuietStderr quiet;
    if (Api().InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = FillAudio;
    want.userdata = &speaker_;
    speaker_.device = Api().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!speaker_.device) return false;
    Api().PauseAudioDevice(speaker_.device, 0);
    return true;
  }

  void Pump() {
    if (!window_) return;
    SDL_Event e;
    while (Api().PollEvent(&e)) Handle(e);
  }

  // Window coordinates to pixels of the current mode.
  void MapPointer(int wx, int wy, int& x, int& y) {
    SDL_Rect d = Destination();
    float ratio = OutputRatio();
    const Screen& s = TheScreen();
    int w = std::max(s.width, 1), h = std::max(s.height, 1);
    double fx = (wx * ratio - d.x) * w / std::max(d.w, 1);
    double fy = (wy * ratio - d.y) * h / std::max(d.h, 1);
    x = std::clamp(static_cast<int>(std::floor(fx)), 0, w - 1);
    y = std::clamp(static_cast<int>(std::floor(fy)), 0, h - 1);
  }

  static uint16_t ButtonBit(Uint8 b) {
    switch (b) {
      case SDL_BUTTON_LEFT: return 1;
      case SDL_BUTTON_RIGHT: return 2;
      case SDL_BUTTON_MIDDLE: return 4;
      default: return 0;
    }
  }

  void ToggleFullScreen() {
    bool full = Api().GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    Api().SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    input::Invalidate();
  }

  void Key(const SDL_KeyboardEvent& k) {
    swallowText_ = false;
    SDL_Keycode sym = k.keysym.sym;
    Uint16 mod = k.keysym.mod;
    bool alt = mod & KMOD_LALT, ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT;
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
      if (!k.repeat) ToggleFullScreen();
      return;
    }
    for (const SpecialKey& sk : kSpecialKeys)
      if (sk.sym == sym) {
        uint16_t code = alt ? sk.alt : ctrl ? sk.ctrl : shift ? sk.shift : sk.plain;
        if (code) input::PushKey(code);
        swallowText_ = true;
        return;
      }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_PERIOD && !(mod & KMOD_NUM)) {
      int i = sym == SDLK_KP_0 ? 0 : sym == SDLK_KP_PERIOD ? 10 : sym - SDLK_KP_1 + 1;
      input::PushKey(kKeypadMoves[i]);
      swallowText_ = true;
      return;
    }
    if (alt) {
      uint16_t code = sym >= 'a' && sym <= 'z' ? AltLetterCode(static_cast<char>(sym)) : AltTopRow(sym);
      if (code) input::PushKey(code);
      swallowText_ = true;
      return;
    }
    if (ctrl && sym >= 'a' && sym <= 'z') {
      input::PushKey(KeyCodeForChar(static_cast<unsigned char>(sym - 'a' + 1)));
      swallowText_ = true;
    }
    // Everything else that types a character arrives as SDL_TEXTINPUT.
  }

  void Text(const char* utf8) {
    if (swallowText_) {
      swallowText_ = false;
      return;
    }
    std::string_view s(utf8);
    for (size_t i = 0; i < s.size();) {
      uint16_t code = KeyCodeForUnicode(mazovia::DecodeUtf8(s, i));
      if (code) input::PushKey(code);
    }
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        input::RequestClose();
        break;
      case SDL_KEYDOWN:
        Key(e.key);
        break;
      case SDL_TEXTINPUT:
        Text(e.text.text);
        break;
      case SDL_MOUSEMOTION: {
        int x, y;
        MapPointer(e.motion.x, e.motion.y, x, y);
        input::SetPointerInside(true);
        input::PushPointer(x, y, input::LatestPointer().buttons, true);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int x, y;
        MapPointer(e.button.x, e.button.y, x, y);
        uint16_t b = input::LatestPointer().buttons, bit = ButtonBit(e.button.button);
        b = static_cast<uint16_t>(e.type == SDL_MOUSEBUTTONDOWN ? (b | bit) : (b & ~bit));
        input::PushPointer(x, y, b, false);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_ENTER: input::SetPointerInside(true); input::Invalidate(); break;
          case SDL_WINDOWEVENT_LEAVE: input::SetPointerInside(false); input::Invalidate(); break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED: input::Invalidate(); break;
          default: break;
        }
        break;
      default:
        break;
    }
  }

  std::chrono::steady_clock::time_point start_;
  uint32_t startOfDay_ = 0;
  bool audioOff_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool surfaceMode_ = false;
  std::vector<uint32_t> last_;  // the frame last sent to the surface
  int lastW_ = 0, lastSurfaceW_ = 0, lastSurfaceH_ = 0;
  SDL_Surface* lastSurface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texW_ = 0, texH_ = 0;
  bool swallowText_ = false;
  Speaker speaker_;
};

}  // namespace

Backend* MakeSdlBackend() {
  if (!LoadSdl()) std::fprintf(stderr, "%s: the SDL library (libSDL2-2.0.so.0) cannot be loaded\n", ProgramName().c_str());
  return new Sdl();
}

}  // namespace platform

// The headless backend: no window, no sound. Input comes from the script named by
// TVT_INPUT_<PROGRAM> or TVT_INPUT, time is a virtual clock, frames leave as PNG files.
//
// The virtual clock starts at the time of day TVT_CLOCK (HH:MM:SS, default 10:00:00) and
// moves only when the program pauses (at once, by the pause), when a poll finds nothing
// or the program reads the clock twice in a row (by 1 ms), and on the script's `wait`.
//
// Applying the script: whenever the program looks at the keyboard or the pointer and
// nothing new is pending, the next command is applied. A key look applies one only while
// the key buffer is empty and every pointer state has been seen by two pointer queries
// (the wait that notices a press and the read that takes its position); a pointer query
// only waits for the latter and applies only pointer commands and waits (a key or a shot
// is left for the next key look or block, after the program has dealt with what it read).
// Right after a command, the first key look that finds the buffer empty applies nothing
// (unless the program has paused since), so a loop that empties the keyboard buffer ends
// rather than eating the script's later keys. `click` is a press followed by an implied release, applied
// like the next command. When the program blocks (WaitInput, ReadKey with nothing
// pending) commands are applied until it has input; with the script used up it ends with
// exit status 3. So does a program that goes on polling or pausing for more than 60 s of
// virtual time after the last command, so that a test can never hang.
//
// Files: TVT_SHOT_<PROGRAM> or TVT_SHOT gets the last frame at exit, TVT_TONES_<PROGRAM>
// or TVT_TONES the tone log ("HZ MS" a tone with its duration in virtual time,
// "sweep FROM TO" a sweep). A `%n` in either name becomes the first number from 1 whose
// file does not exist yet, so that a program started again and again (a lesson's
// companion) leaves one file a run instead of overwriting the last.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/png.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr uint64_t kGuardMs = 60000;

std::optional<std::string> ProgramSetting(const char* name) {
  if (!ProgramName().empty())
    if (auto v = Setting(std::string(name) + "_" + ProgramName())) return v;
  return Setting(name);
}

// `name` with its first "%n" replaced by the lowest number from 1 that names no file.
std::string NumberedName(const std::string& name) {
  const size_t at = name.find("%n");
  if (at == std::string::npos) return name;
  for (unsigned n = 1;; ++n) {
    std::string file = name;
    file.replace(at, 2, std::to_string(n));
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return file;
  }
}

uint32_t ParseClock(const std::string& text, bool& ok) {
  int h = 0, m = 0, s = 0;
  char extra = 0;
  ok = std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &extra) == 3 && h >= 0 && h < 24 &&
       m >= 0 && m < 60 && s >= 0 && s < 60;
  return ok ? static_cast<uint32_t>(((h * 60 + m) * 60 + s) * 1000) : 0;
}

class Headless final : public Backend {
 public:
  Headless() {
    bool ok = true;
    if (auto c = Setting("TVT_CLOCK")) {
      startOfDay_ = ParseClock(*c, ok);
      if (!ok) {
        std::fprintf(stderr, "%s: TVT_CLOCK=%s is not HH:MM:SS, using 10:00:00\n",
                     ProgramName().c_str(), c->c_str());
        startOfDay_ = 10 * 3600 * 1000;
      }
    }
    shotFile_ = ProgramSetting("TVT_SHOT").value_or("");
    toneFile_ = ProgramSetting("TVT_TONES").value_or("");
    if (auto path = ProgramSetting("TVT_INPUT"); path && !path->empty()) Load(*path);
  }

  void RepeatInput() override { repeat_ = !script_.empty(); }

  bool OpenWindow(const Screen&) override { return true; }
  void CloseWindow() override {}
  bool HasWindow() override { return false; }
  void Present(const uint32_t*, int, int) override {}

  void Poll(Look look) override {
    if (Exhausted()) return;
    if (look == Look::Key && input::KeysPending()) return;
    // Right after a command, a key look that finds the buffer empty applies nothing the
    // first time (unless the program has paused since): a loop that empties the keyboard
    // buffer then ends instead of taking the script's later keys.
    if (look == Look::Key && applied_ && emptyKeyLooks_ == 0 && !slept_) {
      ++emptyKeyLooks_;
      return;
    }
    if (!input::PointerSettled()) return;
    // A pointer query takes only pointer commands and waits: a key or a shot waits for the
    // program to look at the keyboard or to block, after it has dealt with what it read.
    if (look == Look::Pointer && !releasePending_ && !NextIsForPointerLook()) return;
    Apply();
  }

  void Idle() override {
    clock_ += 1;
    Guard();
  }

  void BusyTimeRead() override { Idle(); }

  void Wait(Look, uint32_t) override {
    if (Exhausted() && repeat_) next_ = 0;
    if (Exhausted()) {
      std::fprintf(stderr, "%s: input script used up while waiting for input\n",
                   ProgramName().c_str());
      Exit(3);
    }
    Apply();
  }

  void Sleep(uint32_t ms) override {
    clock_ += ms;
    if (!inWait_) slept_ = true;
    if (Exhausted() && !inWait_) Guard();
  }

  uint64_t NowMs() override { return clock_; }
  uint32_t StartTimeOfDayMs() override { return startOfDay_; }
  bool PointerDevice() override { return hasPointer_; }
  void WarpPointer(int, int) override {}

  void Tone(unsigned hz) override {
    if (hz == toneHz_) return;
    EndTone();
    toneHz_ = hz;
    toneStart_ = clock_;
  }

  void Sweep(unsigned fromHz, unsigned toHz) override {
    EndTone();
    toneHz_ = 0;
    log_ << "sweep " << fromHz << ' ' << toHz << '\n';
  }

  void Finish() override {
    EndTone();
    toneHz_ = 0;
    if (!toneFile_.empty()) {
      const std::string file = NumberedName(toneFile_);
      std::ofstream f(file, std::ios::binary);
      f << log_.str();
      if (!f) std::fprintf(stderr, "%s: cannot write %s\n", ProgramName().c_str(), file.c_str());
    }
    if (!shotFile_.empty()) WriteShot(NumberedName(shotFile_));
  }

 private:
  void Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    if (!f) {
      std::fprintf(stderr, "%s: cannot read the input script %s\n", ProgramName().c_str(), path.c_str());
      Exit(2);
    }
    ParsedScript p = ParseInputScript(text.str());
    if (!p.errors.empty()) {
      for (const std::string& e : p.errors)
        std::fprintf(stderr, "%s: %s: %s\n", ProgramName().c_str(), path.c_str(), e.c_str());
      Exit(2);
    }
    script_ = std::move(p.commands);
    for (const ScriptCommand& c : script_)
      if (c.kind != ScriptCommand::Key && c.kind != ScriptCommand::Wait && c.kind != ScriptCommand::Shot)
        hasPointer_ = true;
  }

  bool NextIsForPointerLook() const {
    if (next_ >= script_.size()) return false;
    const auto k = script_[next_].kind;
    return k != ScriptCommand::Key && k != ScriptCommand::Shot;
  }

  bool Exhausted() const { return next_ >= script_.size() && !releasePending_; }

  void Guard() {
    if (clock_ - lastApplied_ <= kGuardMs) return;
    if (Exhausted())
      std::fprintf(stderr, "%s: input script used up; no input for 60 s\n", ProgramName().c_str());
    else
      std::fprintf(stderr, "%s: input script stuck before line %d for 60 s\n",
                   ProgramName().c_str(), script_[next_].line);
    Exit(3);
  }

  void Apply() {
    lastApplied_ = clock_;
    applied_ = true;
    emptyKeyLooks_ = 0;
    slept_ = false;
    PointerState p = input::LatestPointer();
    if (releasePending_) {
      releasePending_ = false;
      input::PushPointer(p.x, p.y, 0, false);
      return;
    }
    if (next_ >= script_.size()) return;
    const ScriptCommand c = script_[next_++];
    switch (c.kind) {
      case ScriptCommand::Key:
        input::PushKey(c.key);
        break;
      case ScriptCommand::Press:
        input::PushPointer(c.x, c.y, static_cast<uint16_t>(p.buttons | c.buttons), false);
        break;
      case ScriptCommand::Click:
        input::PushPointer(c.x, c.y, static_cast<uint16_t>(p.buttons | c.buttons), false);
        releasePending_ = true;
        break;
      case ScriptCommand::Move:
        input::PushPointer(c.x, c.y, p.buttons, false);
        break;
      case ScriptCommand::Release:
        input::PushPointer(p.x, p.y, 0, false);
        break;
      case ScriptCommand::Wait:
        inWait_ = true;
        Delay(c.ms);
        inWait_ = false;
        lastApplied_ = clock_;
        break;
      case ScriptCommand::Shot:
        WriteShot(c.file);
        break;
    }
  }

  void WriteShot(const std::string& file) {
    std::vector<uint32_t> rgb;
    int w = 0, h = 0;
    if (!CurrentFrame(rgb, w, h)) {
      std::fprintf(stderr, "%s: no frame for %s (text mode)\n", ProgramName().c_str(), file.c_str());
      return;
    }
    if (!WritePngFile(file, rgb.data(), w, h))
      std::fprintf(stderr, "%s: cannot write %s\n", ProgramName().c_str(), file.c_str());
  }

  void EndTone() {
    if (toneHz_) log_ << toneHz_ << ' ' << (clock_ - toneStart_) << '\n';
  }

  uint64_t clock_ = 0;
  uint32_t startOfDay_ = 10 * 3600 * 1000;
  std::vector<ScriptCommand> script_;
  size_t next_ = 0;
  bool releasePending_ = false;
  bool inWait_ = false;
  bool hasPointer_ = false;
  bool repeat_ = false;
  uint64_t lastApplied_ = 0;
  bool applied_ = false;
  int emptyKeyLooks_ = 0;   // key looks that found nothing since the last command
  bool slept_ = false;      // the program paused since the last command
  std::string shotFile_, toneFile_;
  unsigned toneHz_ = 0;
  uint64_t toneStart_ = 0;
  std::ostringstream log_;
};

}  // namespace

Backend* MakeHeadlessBackend() { return new Headless(); }

}  // namespace platform

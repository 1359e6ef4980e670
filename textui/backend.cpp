// Backend selection and the headless twin of the terminal.
#include "textui/backend.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "platform/settings.h"
#include "platform/input_script.h"

namespace textui {
namespace {
// Owns the backend made by OpenBackend, while gBackend is the one in use and may point to a test's
// own object.
std::unique_ptr<Backend> gOwned;
Backend* gBackend = nullptr;

bool WriteText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Closing flushes buffered bytes and can fail itself, so its result counts as well.
  return std::fclose(f) == 0 && ok;
}

// Plays a script of keys and mouse actions as events and keeps the last presented grid, from which
// text shots are written.
class Headless : public Backend {
 public:
  Headless() {
    if (auto path = platform::Setting("TVT_INPUT")) {
      std::ifstream in(*path, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      auto parsed = platform::ParseInputScript(ss.str());
      for (const std::string& e : parsed.errors) std::fprintf(stderr, "TVT_INPUT %s\n", e.c_str());
      script_ = std::move(parsed.commands);
    }
    auto nc = platform::Setting("NO_COLOR");
    // A NO_COLOR that is set but empty keeps the colours.
    palette_ = (nc && !nc->empty()) ? PaletteKind::BlackWhite : PaletteKind::Colour;
  }
  void Present(const Grid& g, int cx, int cy) override {
    last_ = g;
    (void)cx;
    (void)cy;
  }
  Event NextEvent() override {
    // The release half of a scripted click is delivered before the next script command is read.
    if (!pending_.empty()) {
      Event e = pending_.front();
      pending_.pop_front();
      return e;
    }
    while (next_ < script_.size()) {
      const platform::ScriptCommand& c = script_[next_++];
      Event e;
      switch (c.kind) {
        case platform::ScriptCommand::Key:
          e.kind = EvKind::Key;
          e.key = c.key;
          // A key between two clicks keeps them from counting as a double click.
          lastClick_ = -1;
          return e;
        case platform::ScriptCommand::Press:
        case platform::ScriptCommand::Click: {
          buttons_ = static_cast<uint8_t>(c.buttons);
          e.kind = EvKind::MouseDown;
          e.x = c.x;
          e.y = c.y;
          e.buttons = buttons_;
          // Numbers the cells row by row; with 80 columns, x 5 and y 2 give 165. A second press on
          // the same cell is a double click, however long the wait. The number is then forgotten,
          // so a third press starts afresh.
          int at = c.y * kCols + c.x;
          e.twice = at == lastClick_;
          lastClick_ = e.twice ? -1 : at;
          x_ = c.x;
          y_ = c.y;
          if (c.kind == platform::ScriptCommand::Click) {
            Event up = e;
            up.kind = EvKind::MouseUp;
            up.buttons = 0;
            up.twice = false;
            buttons_ = 0;
            pending_.push_back(up);
          }
          return e;
        }
        case platform::ScriptCommand::Move:
          e.kind = EvKind::MouseMove;
          x_ = e.x = c.x;
          y_ = e.y = c.y;
          e.buttons = buttons_;
          return e;
        case platform::ScriptCommand::Release:
          e.kind = EvKind::MouseUp;
          // A release carries no position of its own in the event built here; it happens where the
          // pointer last was.
          e.x = x_;
          e.y = y_;
          buttons_ = 0;
          return e;
        case platform::ScriptCommand::Wait:
          break;
        case platform::ScriptCommand::Shot:
          WriteText(c.file, GridText(last_, charset_));
          break;
      }
    }
    // The script is used up while the program waits for input.
    if (auto shot = platform::Setting("TVT_SHOT")) WriteText(*shot, GridText(last_, charset_));
    // With no input left the program would wait forever, so it ends here with status 3, after the
    // optional shot.
    std::exit(3);
  }
  void Tone(unsigned hz, unsigned ms) override {
    if (auto log = platform::Setting("TVT_TONES")) {
      if (std::FILE* f = std::fopen(log->c_str(), "ab")) {
        std::fprintf(f, "%u %u\n", hz, ms);
        std::fclose(f);
      }
    }
  }
  bool Unicode() const override { return true; }
  PaletteKind Palette() const override { return palette_; }
  void Close() override {
    // Only the first call writes the closing shot.
    if (closed_) return;
    closed_ = true;
    if (auto shot = platform::Setting("TVT_SHOT")) WriteText(*shot, GridText(last_, charset_));
  }

 private:
  std::vector<platform::ScriptCommand> script_;
  size_t next_ = 0;
  std::deque<Event> pending_;
  Grid last_;
  uint8_t buttons_ = 0;
  int x_ = 0, y_ = 0, lastClick_ = -1;
  PaletteKind palette_;
  bool closed_ = false;
};
}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<Headless>(); }

// The first call chooses the backend; later calls return the same one, as does a call after a test
// has installed its own.
Backend& OpenBackend() {
  if (gBackend) return *gBackend;
  if (platform::SettingOr("TVT_VIDEO", "") == "headless")
    gOwned = MakeHeadlessBackend();
  else
    gOwned = MakeTerminalBackend();
  gBackend = gOwned.get();
  return *gBackend;
}

Backend& TheBackend() {
  if (!gBackend) {
    std::fprintf(stderr, "%s:%d: no text backend open\n", __FILE__, __LINE__);
    std::abort();
  }
  return *gBackend;
}

void CloseBackend() {
  // The pointer stays set, so TheBackend still answers after closing.
  if (gBackend) gBackend->Close();
}

// Ownership stays with the caller, who must keep the object alive while it is in use. After a
// null, TheBackend aborts until a backend is opened or set.
void SetBackendForTest(Backend* b) { gBackend = b; }

}  // namespace textui

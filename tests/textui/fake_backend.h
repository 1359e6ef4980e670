// A backend for in-process widget tests: events from a list, every presented frame kept.
// When the list runs out the test has gone wrong; the backend stops the process with the
// last frame printed rather than hang.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "textui/app.h"
#include "textui/backend.h"

namespace textui::testing {

class FakeBackend : public Backend {
 public:
  void Present(const Grid& g, int cx, int cy) override {
    frames.push_back(g);
    cursorX = cx;
    cursorY = cy;
  }
  Event NextEvent() override {
    if (events.empty()) {
      std::fprintf(stderr, "FakeBackend: out of events; last frame:\n%s\n",
                   frames.empty() ? "" : GridText(frames.back(), charset_).c_str());
      std::abort();
    }
    Event e = events.front();
    events.pop_front();
    return e;
  }
  void Tone(unsigned hz, unsigned ms) override { tones.push_back({hz, ms}); }
  bool Unicode() const override { return true; }
  PaletteKind Palette() const override { return PaletteKind::Colour; }
  void Close() override {}

  void Key(uint16_t k) {
    Event e;
    e.kind = EvKind::Key;
    e.key = k;
    events.push_back(e);
  }
  void Type(std::string_view s) {
    for (unsigned char c : s) Key(c >= 0x80 ? c : platform::KeyCodeForChar(c));
  }
  void Mouse(EvKind kind, int x, int y, uint8_t buttons = 1, bool twice = false) {
    Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    e.twice = twice;
    events.push_back(e);
  }
  void Click(int x, int y, bool twice = false) {
    Mouse(EvKind::MouseDown, x, y, 1, twice);
    Mouse(EvKind::MouseUp, x, y, 0);
  }
  const Grid& Last() const { return frames.back(); }
  std::string Text(Rect r) const { return GridText(Last(), charset_, r); }

  std::deque<Event> events;
  std::vector<Grid> frames;
  std::vector<std::pair<unsigned, unsigned>> tones;
  int cursorX = -1, cursorY = -1;
};

// The attribute block of an area with a legend: each listed attribute gets its letter,
// every other attribute '?'.
inline std::string Attrs(const Grid& g, Rect r,
                         std::initializer_list<std::pair<char, uint8_t>> legend) {
  std::array<char, 256> letters;
  letters.fill('?');
  for (auto [c, a] : legend) letters[a] = c;
  return GridAttrText(g, letters, r);
}

// The Mazovia bytes of Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż: the test screen shows them.
inline constexpr uint8_t kMazoviaLetters[18] = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3,
                                                0x98, 0xA0, 0xA1, 0x86, 0x8D, 0x91,
                                                0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7};

// Installs a fresh fake backend and layer state for each test.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUi();
    SetBackendForTest(&fake);
    fake.SetCharset(MakeCharset(kMazoviaLetters));
  }
  void TearDown() override {
    SetBackendForTest(nullptr);
    ResetUi();
  }
  FakeBackend fake;
};

}  // namespace textui::testing

// A headless 640x480 screen in a scratch directory that is also the current directory,
// with the engine, toolkit and help state reset; helpers to build script and help files.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/graph.h"
#include "platform/screen.h"
#include "tests/common/golden.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/savers.h"
#include "tvtutor/toolkit/text.h"
#include "tvtutor/toolkit/widgets.h"

namespace enginetest {

// A script file: the signature, the section table and the lines scrambled, each ended.
inline std::string ScriptFile(const std::vector<std::string>& lines,
                              std::initializer_list<uint16_t> sections = {},
                              bool endLast = true) {
  std::string f(engine::ScriptSignature);
  auto u16 = [&](uint16_t v) { f += char(v & 0xFF); f += char(v >> 8); };
  u16(static_cast<uint16_t>(sections.size()));
  for (uint16_t s : sections) u16(s);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = lines[i];
    if (endLast || i + 1 < lines.size()) l += char(engine::LineTerminator);
    uint8_t p = 0;
    for (char c : l) f += char(engine::ScrambleByte(static_cast<uint8_t>(c), ++p));
  }
  return f;
}

// A command line: the code byte and its argument.
inline std::string Cmd(uint8_t code, const std::string& arg = "") {
  return std::string(1, char(code)) + arg;
}
inline std::string End() { return Cmd(engine::EndOfPageCode); }

// TV.HYP with one page per keyword; page i holds the lines given for it.
struct HelpSource {
  std::string keyword;
  std::vector<std::string> page;
};
inline std::string HelpFile(const std::vector<HelpSource>& entries) {
  std::string head(help::HelpSignature), index, pages;
  auto u32 = [](std::string& s, int32_t v) {
    for (int i = 0; i < 4; ++i) s += char((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  };
  std::vector<int32_t> offsets;
  for (const HelpSource& e : entries) {
    offsets.push_back(static_cast<int32_t>(pages.size()));
    for (const std::string& l : e.page) {
      pages += char(l.size());
      for (char c : l) pages += char(c ^ help::HelpTextMask);
    }
    pages += '\0';
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    index += char(entries[i].keyword.size());
    index += entries[i].keyword;
    u32(index, offsets[i]);
  }
  const int32_t base = static_cast<int32_t>(head.size() + 4 + 2 + index.size());
  u32(head, base);
  head += char(entries.size() & 0xFF);
  head += char(entries.size() >> 8);
  return head + index + pages;
}

class EngineTest : public platform::HeadlessTest {
 protected:
  void SetUp() override {
    old_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    Set("TVT_AUDIO", "0");
  }
  void TearDown() override {
    if (old_ && chdir(old_) != 0) ADD_FAILURE() << "cannot go back to " << old_;
    free(old_);
  }
  // Starts the headless screen with the input script and resets the program state.
  void Begin(const std::string& input = "") {
    StartWith(input);
    gfx::InitGraph();
    tvt::ResetSavers();
    tvt::ResetWidgets();
    tvt::ResetPictures();
    tvt::ResetEngine();
    tvt::ResetFont();
    tvt::ResetHelp();
    tvt::ResetEvents();
    tvt::ResetText();
    tvt::ResetShell();
    tvt::Shell().Settings.LargeFont = false;
    tvt::InitMouse();
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Decodes a script straight into the engine's store.
  static void Use(const std::vector<std::string>& lines, std::initializer_list<uint16_t> sections = {}) {
    const std::string f = ScriptFile(lines, sections);
    ASSERT_EQ(engine::DecodeScript({reinterpret_cast<const uint8_t*>(f.data()), f.size()},
                                   tvt::Engine().Script),
              engine::ScriptStatus::Ok);
  }
  static void HotArea(int n, int x1, int y1, int x2, int y2) {
    tvt::PictureState& ps = tvt::Pictures();
    ps.HotAreaTable[n] = tvt::HotArea{};
    ps.HotAreaTable[n].AreaX1 = static_cast<int16_t>(x1);
    ps.HotAreaTable[n].AreaY1 = static_cast<int16_t>(y1);
    ps.HotAreaTable[n].AreaX2 = static_cast<int16_t>(x2);
    ps.HotAreaTable[n].AreaY2 = static_cast<int16_t>(y2);
    if (ps.HotAreaCount < n) ps.HotAreaCount = static_cast<uint8_t>(n);
    ps.HotAreasLoaded = true;
  }
  static uint8_t Px(int x, int y) { return platform::LoadPixel(platform::TheScreen(), x, y); }
  static void Fill(int x1, int y1, int x2, int y2, int colour) {
    gfx::SetFillStyle(gfx::SolidFill, colour);
    gfx::Bar(x1, y1, x2, y2);
  }
  // The colour index of a pixel of a screenshot (the default palette).
  uint32_t ShotPixel(const std::string& name, int x, int y) {
    testutil::Image img;
    if (!testutil::ReadPng(Path(name), img)) {
      ADD_FAILURE() << "no screenshot " << name;
      return 0;
    }
    return img.At(x, y);
  }
  std::vector<uint8_t> Screen() const { return platform::TheScreen().pixels; }

  char* old_ = nullptr;
};

}  // namespace enginetest

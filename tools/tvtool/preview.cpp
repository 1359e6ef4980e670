#include "tools/tvtool/preview.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/settings.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/loader.h"
#include "tvtutor/engine/script_format.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/test_engine.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/help/help.h"
#include "tvtutor/toolkit/bitmap_font.h"
#include "tvtutor/toolkit/events.h"
#include "tvtutor/toolkit/icons.h"

namespace tvtool {

namespace fs = std::filesystem;

namespace {
int Fail(const std::string& file, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", file.c_str(), message.c_str());
  return 1;
}

// The topic whose file this is gives the lesson screen's title; another name its own.
std::string TitleOf(const fs::path& script) {
  std::string key = script.stem().string();
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const engine::TopicEntry& t : engine::TopicTable)
    if (t.key == key) return std::string(t.name);
  return key;
}

// The icons and the information picture as the program loads them, without ending the run
// when TV.GRS is missing (the bar is then drawn without its icons).
void LoadIcons() {
  std::vector<uint8_t> grs;
  if (!platform::ReadDosFile("TV.GRS", grs)) {
    std::fprintf(stderr, "tvtool preview: no TV.GRS in the package folder; icons left out\n");
    return;
  }
  tvt::IconState& ic = tvt::Icons();
  tvt::DecodeInfoPicture(grs, ic.InfoPicture);
  for (int n : {4, 5, 6, 7, 9, 10, 18}) tvt::DecodeIcon(grs, n, ic.icon[n]);
}

// Everything a page needs before it runs: the script decoded, the package folder entered,
// the headless platform started with `escapes` Esc keys to end waiting pages, the icons,
// the font and the help loaded, the script loaded as the program loads it.
struct PreviewRun {
  fs::path source;
  engine::ScriptKind kind = engine::ScriptKind::Lesson;
  engine::ScriptStore store;
  fs::path keys;
  std::optional<platform::ScopedSetting> video, input, shot, tones, shell;

  ~PreviewRun() {
    std::error_code ec;
    if (!keys.empty()) fs::remove(keys, ec);
  }

  // 0 when ready, else the exit code (the message printed).
  int Open(const std::string& script) {
    source = fs::absolute(script);
    std::string ext = source.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != ".DAT" && ext != ".TST")
      return Fail(script, "only lessons (.DAT) and tests (.TST) can be previewed");
    kind = ext == ".DAT" ? engine::ScriptKind::Lesson : engine::ScriptKind::Test;
    std::ifstream in(source, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) return Fail(script, "cannot be read");
    if (engine::DecodeScript(bytes, store) != engine::ScriptStatus::Ok)
      return Fail(script, "not a sound script file");
    return 0;
  }

  int Start(const std::string& script, const std::string* packageDir, size_t escapes) {
    const fs::path dir = packageDir ? fs::absolute(*packageDir) : source.parent_path();
    std::error_code ec;
    fs::current_path(dir, ec);
    if (ec) return Fail(dir.string(), "cannot be entered");
    // A page runs until it waits; an Esc then ends it (a page that waits for keys of its
    // own gets a few more).
    keys = fs::temp_directory_path() / ("tvtool-preview-" + std::to_string(getpid()));
    {
      std::ofstream k(keys);
      for (size_t n = 0; n < escapes; ++n) k << "key Esc\n";
    }
    video.emplace("TVT_VIDEO", "headless");
    input.emplace("TVT_INPUT", keys.string());
    shot.emplace("TVT_SHOT", std::nullopt);
    tones.emplace("TVT_TONES", std::nullopt);
    // A page that starts a program shows the page, not the program: the command line goes
    // to an interpreter that does nothing.
    shell.emplace("TVT_SHELL", "/bin/true");
    static char name[] = "TVTOOL";
    static char* argv[] = {name, nullptr};
    platform::Start(1, argv, "TVTOOL");
    LoadIcons();
    tvt::LoadBitmapFont("EXTFONT1.BVF");
    tvt::LoadHelpIndex();
    platform::EnterGraphics(platform::VideoMode::Vga640x480x16);
    tvt::InitMouse();
    const std::string title = TitleOf(source);
    // A question is shown as the first of a topic test: the gauge at its start.
    tvt::ResetTests();
    tvt::Loader().DrawTestScreen = tvt::DrawTestScreen;
    // As the topic menus leave it: help links in lessons, none in tests.
    tvt::Engine().HelpLinksActive = kind == engine::ScriptKind::Lesson;
    if (!tvt::LoadScriptFile(source.string(), title, kind))
      return Fail(script, "the program could not load it");
    return 0;
  }

  void Show(uint16_t page) {
    if (kind == engine::ScriptKind::Lesson) {
      tvt::RunPage(page);
    } else {
      tvt::ShowProgress(0);
      tvt::AskQuestion(page);
    }
  }
};

// The pages of a lesson in their order, the questions of a test 1..n.
std::vector<uint16_t> Pages(const PreviewRun& run) {
  std::vector<uint16_t> pages;
  for (unsigned p = 1; p <= engine::MaxPage; ++p)
    if (run.store.PageTable[p] != 0) pages.push_back(uint16_t(p));
  return pages;
}

// Writes `text` (ASCII) in the 8x8 font at (x, y), each pixel `scale` wide.
void Label(std::vector<uint32_t>& sheet, int width, int x, int y, std::string_view text,
           uint32_t colour, int scale) {
  for (size_t k = 0; k < text.size(); ++k)
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        if (!(fonts::kBitmap8x8[uint8_t(text[k])][r] & (0x80 >> c))) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int px = x + (int(k) * 8 + c) * scale + dx, py = y + r * scale + dy;
            if (px >= 0 && px < width && py >= 0 && size_t(py) * width + px < sheet.size())
              sheet[size_t(py) * width + px] = colour;
          }
      }
}

}  // namespace

int Preview(const std::string& script, const std::string& pageText, const std::string& output,
            const std::string* packageDir) {
  char* end = nullptr;
  const long page = std::strtol(pageText.c_str(), &end, 10);
  if (pageText.empty() || *end != '\0' || page < 1 || page > engine::MaxPage)
    return Fail(script, "the page is a number 1.." + std::to_string(engine::MaxPage));
  const fs::path target = fs::absolute(output);
  PreviewRun run;
  if (int rc = run.Open(script)) return rc;
  if (run.store.PageTable[page] == 0) return Fail(script, "has no page " + pageText);
  if (int rc = run.Start(script, packageDir, 4)) return rc;
  run.Show(static_cast<uint16_t>(page));
  if (!platform::WriteScreenPng(target.string(), platform::TheScreen()))
    return Fail(output, "cannot be written");
  return 0;
}

int Sheet(const std::string& script, const std::string& output, const std::string* packageDir,
          int columns, int shrink) {
  if (columns < 1 || columns > 10) return Fail(script, "--columns takes 1..10");
  if (shrink != 1 && shrink != 2) return Fail(script, "--shrink takes 1 or 2");
  const fs::path target = fs::absolute(output);
  PreviewRun run;
  if (int rc = run.Open(script)) return rc;
  const std::vector<uint16_t> pages = Pages(run);
  if (pages.empty()) return Fail(script, "has no page");
  if (int rc = run.Start(script, packageDir, 4 * pages.size() + 4)) return rc;

  // Tiles in rows of `columns`, each under a strip with its number; the pages run in their
  // order in one lesson, as "Kontynuacja" would take them.
  constexpr int kStrip = 20, kGap = 8;
  constexpr uint32_t kBackground = 0xFF303030, kInk = 0xFFFFFFFF;
  const int tw = 640 / shrink, th = 480 / shrink;
  const int rows = int((pages.size() + size_t(columns) - 1) / size_t(columns));
  const int width = kGap + columns * (tw + kGap), height = kGap + rows * (th + kStrip + kGap);
  std::vector<uint32_t> sheet(size_t(width) * size_t(height), kBackground);
  const std::string name = run.source.filename().string();
  const bool test = run.kind == engine::ScriptKind::Test;
  std::vector<uint32_t> frame;
  for (size_t n = 0; n < pages.size(); ++n) {
    run.Show(pages[n]);
    platform::RenderRgb(platform::TheScreen(), frame);
    const int x0 = kGap + int(n % size_t(columns)) * (tw + kGap);
    const int y0 = kGap + int(n / size_t(columns)) * (th + kStrip + kGap);
    Label(sheet, width, x0, y0 + (shrink == 1 ? 2 : 6), name + (test ? "  pytanie " : "  strona ") +
          std::to_string(pages[n]), kInk, shrink == 1 ? 2 : 1);
    const platform::Screen& sc = platform::TheScreen();
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x) {
        // A shrunk tile averages each 2x2 block, so one-pixel lines stay visible.
        unsigned r = 0, g = 0, b = 0;
        for (int dy = 0; dy < shrink; ++dy)
          for (int dx = 0; dx < shrink; ++dx) {
            const int sx = x * shrink + dx, sy = y * shrink + dy;
            const uint32_t p = sx < sc.width && sy < sc.height ? frame[size_t(sy) * sc.width + sx] : 0;
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
          }
        const unsigned k = unsigned(shrink * shrink);
        sheet[size_t(y0 + kStrip + y) * width + x0 + x] =
            0xFF000000 | ((r / k) << 16) | ((g / k) << 8) | (b / k);
      }
  }
  if (!platform::WritePngFile(target.string(), sheet.data(), width, height))
    return Fail(output, "cannot be written");
  return 0;
}

}  // namespace tvtool

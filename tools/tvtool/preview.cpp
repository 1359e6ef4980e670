#include "tools/tvtool/preview.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files.h"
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
}  // namespace

int Preview(const std::string& script, const std::string& pageText, const std::string& output,
            const std::string* packageDir) {
  char* end = nullptr;
  const long page = std::strtol(pageText.c_str(), &end, 10);
  if (pageText.empty() || *end != '\0' || page < 1 || page > engine::MaxPage)
    return Fail(script, "the page is a number 1.." + std::to_string(engine::MaxPage));
  const fs::path source = fs::absolute(script);
  const fs::path target = fs::absolute(output);
  std::string ext = source.extension().string();
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ext != ".DAT" && ext != ".TST")
    return Fail(script, "only lessons (.DAT) and tests (.TST) can be previewed");
  const engine::ScriptKind kind = ext == ".DAT" ? engine::ScriptKind::Lesson : engine::ScriptKind::Test;

  std::ifstream in(source, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (!in && !in.eof()) return Fail(script, "cannot be read");
  engine::ScriptStore store;
  if (engine::DecodeScript(bytes, store) != engine::ScriptStatus::Ok)
    return Fail(script, "not a sound script file");
  if (store.PageTable[page] == 0) return Fail(script, "has no page " + pageText);

  const fs::path dir = packageDir ? fs::absolute(*packageDir) : source.parent_path();
  std::error_code ec;
  fs::current_path(dir, ec);
  if (ec) return Fail(dir.string(), "cannot be entered");

  // The page runs until it waits; Esc then ends it (a page that waits for keys of its
  // own gets a few more).
  const fs::path keys = fs::temp_directory_path() / ("tvtool-preview-" + std::to_string(getpid()));
  std::ofstream(keys) << "key Esc\nkey Esc\nkey Esc\nkey Esc\n";
  platform::ScopedSetting video("TVT_VIDEO", "headless");
  platform::ScopedSetting input("TVT_INPUT", keys.string());
  platform::ScopedSetting shot("TVT_SHOT", std::nullopt);
  platform::ScopedSetting tones("TVT_TONES", std::nullopt);
  // A page that starts a program shows the page, not the program: the command line goes
  // to an interpreter that does nothing.
  platform::ScopedSetting shell("TVT_SHELL", "/bin/true");
  char name[] = "TVTOOL";
  char* argv[] = {name, nullptr};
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
  const bool loaded = tvt::LoadScriptFile(source.string(), title, kind);
  fs::remove(keys);
  if (!loaded) return Fail(script, "the program could not load it");
  if (kind == engine::ScriptKind::Lesson) {
    tvt::RunPage(static_cast<uint16_t>(page));
  } else {
    tvt::ShowProgress(0);
    tvt::AskQuestion(static_cast<uint16_t>(page));
  }
  if (!platform::WriteScreenPng(target.string(), platform::TheScreen()))
    return Fail(output, "cannot be written");
  return 0;
}

}  // namespace tvtool

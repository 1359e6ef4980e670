#include "tvtutor/engine/loader.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "tvtutor/engine/lesson.h"
#include "tvtutor/engine/state.h"
#include "tvtutor/engine/topics.h"
#include "tvtutor/toolkit/globals.h"
#include "tvtutor/toolkit/picture.h"
#include "tvtutor/toolkit/widgets.h"

namespace tvt {

namespace {
LoaderHooks g_loader;

// Memory the rest of the program keeps beside a loaded script.
constexpr uint32_t kScriptReserve = 10000;

void DrawBlockScreen(std::string_view title, engine::ScriptKind kind) {
  if (kind == engine::ScriptKind::Lesson)
    DrawLessonScreen(title);
  else if (g_loader.DrawTestScreen)
    g_loader.DrawTestScreen(title);
}

void ResetScriptState() {
  EngineState& e = Engine();
  e.Script.Reset();
  PictureState& ps = Pictures();
  ps.HotAreaCount = 0;
  ps.HotAreaOffset = 0;
  ps.HotAreasLoaded = false;
  e.FileInkColour = Shell().DefaultInkColour;
  e.FileEmphasisColour = Shell().DefaultEmphasisColour;
  e.InkColour = e.FileInkColour;
  e.EmphasisColour = e.FileEmphasisColour;
  e.Registers = {};
  e.ScriptVariables = {};
}
}  // namespace

LoaderHooks& Loader() { return g_loader; }

bool LoadScript(std::string_view topic, engine::ScriptKind kind) {
  const size_t entry = engine::FindTopic(topic, kind);
  // A name outside the table has no file: it reads as a missing one.
  if (!entry) {
    ResetScriptState();
    DrawBlockScreen(topic, kind);
    NoticeBox(MZ("Brak pliku z danymi."), topic.substr(0, 80), false);
    return false;
  }
  return LoadScriptFile(engine::ScriptFileName(entry, kind), topic, kind);
}

bool LoadScriptFile(std::string_view fileName, std::string_view title, engine::ScriptKind kind) {
  ResetScriptState();
  // The size is compared with the free memory before anything is read: a file too large
  // for it gets its message at once, however large it is.
  const std::optional<uint64_t> size = platform::DosFileSize(fileName);
  if (size && *size + kScriptReserve > platform::LargestFreeBlock()) {
    DrawBlockScreen(title, kind);
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!size || !platform::ReadDosFile(fileName, bytes, platform::LargestFreeBlock())) {
    DrawBlockScreen(title, kind);
    NoticeBox(MZ("Brak pliku z danymi."), fileName, false);
    return false;
  }
  if (bytes.size() + kScriptReserve > platform::LargestFreeBlock()) {
    DrawBlockScreen(title, kind);
    NoticeBox(MZ("Przepełnienie pamięci."), MZ("Błąd"), true);
    return false;
  }
  const engine::ScriptStatus status = engine::DecodeScript(bytes, Engine().Script);
  DrawBlockScreen(title, kind);
  switch (status) {
    case engine::ScriptStatus::Ok:
      return true;
    case engine::ScriptStatus::BadSignature:
      NoticeBox(MZ("Wadliwa składnia pliku."), fileName, false);
      return false;
    case engine::ScriptStatus::Damaged:
      break;
  }
  NoticeBox(MZ("Plik jest uszkodzony."), fileName, false);
  return false;
}

void FreeScript() { Engine().Script.Reset(); }

}  // namespace tvt

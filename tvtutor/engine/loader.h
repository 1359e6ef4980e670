// Loading a lesson or test script by its topic's display name: finds the file through the
// topic table, decodes it into the engine's ScriptStore, draws the block's screen and
// reports a missing, foreign or damaged file in a message box over that screen.
#pragma once
#include <string_view>

#include "tvtutor/engine/script_format.h"

namespace tvt {

// The screen of the test block (set by the test engine); the lesson block's is
// DrawLessonScreen.
struct LoaderHooks {
  void (*DrawTestScreen)(std::string_view title) = nullptr;
};
LoaderHooks& Loader();

// True when at least one line was stored. Resets the script-level engine state on every
// outcome and draws the block screen before any message.
bool LoadScript(std::string_view topic, engine::ScriptKind kind);
// The same for a file named directly (the messages are titled with that name): the
// preview of the authoring tool loads a script this way.
bool LoadScriptFile(std::string_view fileName, std::string_view title, engine::ScriptKind kind);
void FreeScript();

}  // namespace tvt

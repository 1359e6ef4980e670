// Reader of the headless input script for this layer until the platform's reader
// (platform/input_script.h) is part of the build; same commands, same results.
#pragma once
#include "platform/input_script.h"

namespace textui {
platform::ParsedScript ParseScriptLocal(std::string_view text);
}  // namespace textui

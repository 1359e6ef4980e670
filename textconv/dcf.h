// RASTROW.DCF, the screen configuration: its last byte is the StandardCode in which this
// screen shows the Polish letters. Nothing else in the file is read, and it is never
// written.
//
// Workflow at start-up: FindDcf locates the file (current directory, then each directory
// of PATH in order, names matched without regard to case); ReadUiStandardSetting opens it
// and hands its last byte to ParseDcf; SettleUiStandard (codepages.h) makes the final
// choice. A missing, unreadable or empty file, and a last byte outside 1..10, all mean
// "not configured" (kNoStandard).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textconv/codepages.h"

namespace textconv {

inline constexpr std::string_view kDcfName = "RASTROW.DCF";

// The configured standard of a file's bytes; kNoStandard when there is none.
StandardCode ParseDcf(std::span<const uint8_t> bytes);

// The path of RASTROW.DCF: the current directory first, then the directories of
// `pathList` (colon-separated; an empty entry is the current directory). When none has
// it, the plain name in the current directory.
std::string FindDcf(std::string_view pathList);

// Searches with the PATH environment variable, reads the last byte and parses it.
StandardCode ReadUiStandardSetting();

}  // namespace textconv

// The package's own lines: the start line on the console and the maker line of the title
// screen (both Mazovia).
#pragma once
#include <string_view>

namespace tvt {
extern const std::string_view kStartLine;
extern const std::string_view kMakerLine;
}  // namespace tvt

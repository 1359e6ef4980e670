// The page's address as TVTUTOR's command line and settings: "?Q&E&TVT_SEED=1" gives the
// switches /Q and /E and the setting TVT_SEED=1. A part without '=' is a string of switch
// letters (Q and E, either case: "?QE" is both); a part NAME=value sets the setting NAME
// when it begins with TVT_ (the value %-decoded, '+' a space); anything else is left out.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

struct PageArguments {
  std::vector<std::string> switches;                          // "/Q", "/E"
  std::vector<std::pair<std::string, std::string>> settings;  // name, value
};

PageArguments FromQuery(std::string_view query);

}  // namespace web

// The page's address as TVTUTOR's switches and settings.
#include <gtest/gtest.h>

#include "web/query.h"

namespace web {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

struct Case {
  const char* query;
  std::vector<std::string> switches;
  Settings settings;
};

TEST(PageQuery, GivesSwitchesAndSettings) {
  const Case cases[] = {
      {"", {}, {}},
      {"?", {}, {}},
      {"?Q", {"/Q"}, {}},
      {"?q", {"/Q"}, {}},
      {"?E", {"/E"}, {}},
      {"?QE", {"/Q", "/E"}, {}},
      {"?Q&E", {"/Q", "/E"}, {}},
      {"?Q&&E&", {"/Q", "/E"}, {}},
      {"?X", {}, {}},                                        // no such switch
      {"?Q&TVT_SEED=1", {"/Q"}, {{"TVT_SEED", "1"}}},
      {"?TVT_AUDIO=0&Q", {"/Q"}, {{"TVT_AUDIO", "0"}}},
      {"?TVT_CLOCK=09%3A30%3A00", {}, {{"TVT_CLOCK", "09:30:00"}}},
      {"?TVT_X=a+b%2", {}, {{"TVT_X", "a b%2"}}},           // a cut escape stays as it is
      {"?TVT_X=a=b", {}, {{"TVT_X", "a=b"}}},
      {"?HOME=/tmp&PATH=/x", {}, {}},                        // only the program's settings
      {"?QE=1", {}, {}},                                     // a setting, not switches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const PageArguments a = FromQuery(c.query);
    EXPECT_EQ(a.switches, c.switches);
    EXPECT_EQ(a.settings, c.settings);
  }
}

}  // namespace
}  // namespace web

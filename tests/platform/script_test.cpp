// The input script parser: lines to commands, and the messages for lines it cannot read.
#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "platform/keys.h"

namespace platform {
namespace {

std::string Describe(const ScriptCommand& c) {
  char buf[96];
  switch (c.kind) {
    case ScriptCommand::Key: std::snprintf(buf, sizeof buf, "key %04X", c.key); break;
    case ScriptCommand::Press: std::snprintf(buf, sizeof buf, "press %d %d %d", c.x, c.y, c.buttons); break;
    case ScriptCommand::Click: std::snprintf(buf, sizeof buf, "click %d %d %d", c.x, c.y, c.buttons); break;
    case ScriptCommand::Move: std::snprintf(buf, sizeof buf, "move %d %d", c.x, c.y); break;
    case ScriptCommand::Release: std::snprintf(buf, sizeof buf, "release"); break;
    case ScriptCommand::Wait: std::snprintf(buf, sizeof buf, "wait %u", c.ms); break;
    case ScriptCommand::Shot: return "shot " + c.file;
  }
  return buf;
}

std::string DescribeAll(std::string_view text) {
  ParsedScript p = ParseInputScript(text);
  std::string out;
  for (const ScriptCommand& c : p.commands) out += (out.empty() ? "" : "; ") + Describe(c);
  for (const std::string& e : p.errors) out += " !" + e;
  return out;
}

struct LineCase {
  const char* line;
  const char* parsed;
};

TEST(InputScript, ReadsEachCommand) {
  const LineCase cases[] = {
      {"key Esc", "key 011B"},
      {"KEY enter   # comment", "key 1C0D"},
      {"key Alt+D", "key 2000"},
      {"key alt+4", "key 7B00"},
      {"key Ctrl+PgDn", "key 7600"},
      {"key KpPlus", "key 4E2B"},
      {"key KpMinus", "key 4A2D"},
      {"key F10", "key 4400"},
      {"key 0x1C0D", "key 1C0D"},
      {"key q", "key 1071"},
      {"type Ab 1", "key 1E41; key 3062; key 3920; key 0231"},
      {"type C#", "key 2E43; key 0423"},
      {"type Zażółć", "key 2C5A; key 1E61; key 00A7; key 00A2; key 0092; key 008D"},
      {"press 60 360", "press 60 360 1"},
      {"press 60 360 right", "press 60 360 2"},
      {"click 5 6 middle", "click 5 6 4"},
      {"move -3 470", "move -3 470"},
      {"release", "release"},
      {"wait 500", "wait 500"},
      {"shot out/menu 1.png", "shot out/menu 1.png"},
      {"   # only a comment", ""},
      {"", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DescribeAll(c.line), c.parsed);
  }
}

TEST(InputScript, ReportsBadLinesWithTheirNumbers) {
  const LineCase cases[] = {
      {"jump 1 2", " !line 3: unknown command 'jump'"},
      {"key Hyper+Q", " !line 3: unknown key 'Hyper+Q'"},
      {"key", " !line 3: key needs a name or a code"},
      {"key Esc Enter", " !line 3: unexpected 'Enter'"},
      {"press 10", " !line 3: press needs X and Y"},
      {"click 10 x", " !line 3: click needs X and Y"},
      {"press 1 2 thumb", " !line 3: unknown button 'thumb' (left, right or middle)"},
      {"move 1 2 3", " !line 3: unexpected '3'"},
      {"release now", " !line 3: unexpected 'now'"},
      {"wait -5", " !line 3: wait needs milliseconds"},
      {"wait 10ms", " !line 3: wait needs milliseconds"},
      {"shot", " !line 3: shot needs a file name"},
      {"type", " !line 3: type needs text"},
      {"type 日", " !line 3: cannot type U+65E5"},
      {"press 99999 0", " !line 3: press needs X and Y"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    // Two good lines before, one after: the bad one is reported and skipped alone.
    std::string text = "key Esc\r\n# note\n" + std::string(c.line) + "\nkey Tab";
    EXPECT_EQ(DescribeAll(text), std::string("key 011B; key 0F09") + c.parsed);
  }
}

TEST(InputScript, KeepsLineNumbersOfTypedText) {
  ParsedScript p = ParseInputScript("wait 1\n\ntype ab\nkey Esc");
  ASSERT_EQ(p.commands.size(), 4u);
  EXPECT_EQ(p.commands[1].line, 3);
  EXPECT_EQ(p.commands[2].line, 3);
  EXPECT_EQ(p.commands[3].line, 4);
}

TEST(KeyNames, NamesAndCodesOfTheProgramsKeys) {
  struct { const char* name; uint16_t code; } cases[] = {
      {"Esc", 0x011B},   {"Enter", 0x1C0D}, {"Tab", 0x0F09},     {"Up", 0x4800},
      {"Down", 0x5000},  {"Left", 0x4B00},  {"Right", 0x4D00},   {"PgUp", 0x4900},
      {"PgDn", 0x5100},  {"Alt+I", 0x1700}, {"Alt+D", 0x2000},   {"Alt+K", 0x2500},
      {"Alt+1", 0x7800}, {"Alt+2", 0x7900}, {"Alt+3", 0x7A00},   {"Alt+4", 0x7B00},
      {"KpMinus", 0x4A2D}, {"KpPlus", 0x4E2B}, {"Ctrl+Left", 0x7300}, {"Alt+Z", 0x2C00},
      {"Ctrl+C", 0x2E03}, {"F1", 0x3B00},   {"0xFFFF", 0xFFFF},  {"0x10000", 0},
      {"Alt+ą", 0},      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyCodeByName(c.name), c.code);
  }
}

}  // namespace
}  // namespace platform

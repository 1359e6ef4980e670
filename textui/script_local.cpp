#include "textui/script_local.h"

#include <cstdlib>
#include <sstream>

#include "platform/keys.h"
#include "platform/mazovia.h"

namespace textui {

platform::ParsedScript ParseScriptLocal(std::string_view text) {
  platform::ParsedScript out;
  std::istringstream in{std::string(text)};
  std::string line;
  int no = 0;
  auto button = [](const std::string& w) -> uint16_t {
    if (w == "right") return 2;
    if (w == "middle") return 4;
    return 1;
  };
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string body = line;
    std::istringstream ws(body);
    std::string cmd;
    ws >> cmd;
    if (cmd.empty() || cmd[0] == '#') continue;
    platform::ScriptCommand c{};
    c.line = no;
    if (cmd == "key") {
      std::string name;
      ws >> name;
      c.kind = platform::ScriptCommand::Key;
      c.key = platform::KeyCodeByName(name.c_str());
      if (!c.key) {
        out.errors.push_back("line " + std::to_string(no) + ": unknown key " + name);
        continue;
      }
      out.commands.push_back(c);
    } else if (cmd == "type") {
      size_t p = line.find("type") + 4;
      if (p < line.size() && line[p] == ' ') ++p;
      std::string t = line.substr(p);
      if (size_t h = t.find(" #"); h != std::string::npos) t.resize(h);
      std::string bytes = mazovia::ToMazovia(t);
      for (unsigned char b : bytes) {
        c.kind = platform::ScriptCommand::Key;
        c.key = b >= 0x80 ? b : platform::KeyCodeForChar(b);
        out.commands.push_back(c);
      }
    } else if (cmd == "press" || cmd == "click" || cmd == "move") {
      std::string b = "left";
      ws >> c.x >> c.y >> b;
      c.kind = cmd == "press" ? platform::ScriptCommand::Press
               : cmd == "click" ? platform::ScriptCommand::Click
                                : platform::ScriptCommand::Move;
      c.buttons = button(b);
      out.commands.push_back(c);
    } else if (cmd == "release") {
      c.kind = platform::ScriptCommand::Release;
      out.commands.push_back(c);
    } else if (cmd == "wait") {
      c.kind = platform::ScriptCommand::Wait;
      ws >> c.ms;
      out.commands.push_back(c);
    } else if (cmd == "shot") {
      c.kind = platform::ScriptCommand::Shot;
      ws >> c.file;
      out.commands.push_back(c);
    } else {
      out.errors.push_back("line " + std::to_string(no) + ": unknown command " + cmd);
    }
  }
  return out;
}

}  // namespace textui

// Parsing of the headless input script (format in input_script.h). A '#' at the start of
// a line or after a blank starts a comment, so `type C#` types the '#'.
#include "platform/input_script.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/mazovia.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view StripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

// Splits off the first blank-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
  std::string_view w = rest.substr(0, end);
  rest.remove_prefix(end);
  return w;
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool ParseInt(std::string_view w, long lo, long hi, long& out) {
  if (w.empty()) return false;
  const char* end = w.data() + w.size();
  auto [p, ec] = std::from_chars(w.data(), end, out);
  return ec == std::errc() && p == end && out >= lo && out <= hi;
}

uint16_t ButtonByName(std::string_view w) {
  if (w.empty() || SameWord(w, "left")) return 1;
  if (SameWord(w, "right")) return 2;
  if (SameWord(w, "middle")) return 4;
  return 0;
}

struct Parser {
  ParsedScript out;
  int line = 0;

  void Error(const std::string& what) {
    out.errors.push_back("line " + std::to_string(line) + ": " + what);
  }

  // press/click: X Y [button]; move: X Y.
  bool Position(std::string_view name, std::string_view& rest, ScriptCommand& c, bool button) {
    long x = 0, y = 0;
    std::string_view wx = NextWord(rest), wy = NextWord(rest);
    if (!ParseInt(wx, -32768, 32767, x) || !ParseInt(wy, -32768, 32767, y)) {
      Error(std::string(name) + " needs X and Y");
      return false;
    }
    c.x = static_cast<int>(x);
    c.y = static_cast<int>(y);
    if (button) {
      std::string_view wb = NextWord(rest);
      c.buttons = ButtonByName(wb);
      if (!c.buttons) {
        Error("unknown button '" + std::string(wb) + "' (left, right or middle)");
        return false;
      }
    }
    return true;
  }

  bool NoMore(std::string_view rest) {
    if (Trim(rest).empty()) return true;
    Error("unexpected '" + std::string(Trim(rest)) + "'");
    return false;
  }

  void Type(std::string_view text) {
    if (text.empty()) return Error("type needs text");
    for (size_t i = 0; i < text.size();) {
      char32_t ch = mazovia::DecodeUtf8(text, i);
      uint16_t code = KeyCodeForUnicode(ch);
      if (!code) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(ch));
        return Error(std::string("cannot type ") + buf);
      }
      ScriptCommand c;
      c.kind = ScriptCommand::Key;
      c.key = code;
      c.line = line;
      out.commands.push_back(c);
    }
  }

  void Line(std::string_view text) {
    std::string_view rest = Trim(StripComment(text));
    if (rest.empty()) return;
    std::string_view cmd = NextWord(rest);
    ScriptCommand c;
    c.kind = ScriptCommand::Key;
    c.line = line;
    if (SameWord(cmd, "key")) {
      std::string name(NextWord(rest));
      if (name.empty()) return Error("key needs a name or a code");
      c.key = KeyCodeByName(name.c_str());
      if (!c.key) return Error("unknown key '" + name + "'");
      if (!NoMore(rest)) return;
    } else if (SameWord(cmd, "type")) {
      // The text is the rest of the line after one blank; inner blanks are typed.
      if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
      return Type(rest);
    } else if (SameWord(cmd, "press") || SameWord(cmd, "click")) {
      c.kind = SameWord(cmd, "press") ? ScriptCommand::Press : ScriptCommand::Click;
      if (!Position(cmd, rest, c, true) || !NoMore(rest)) return;
    } else if (SameWord(cmd, "move")) {
      c.kind = ScriptCommand::Move;
      if (!Position(cmd, rest, c, false) || !NoMore(rest)) return;
    } else if (SameWord(cmd, "release")) {
      c.kind = ScriptCommand::Release;
      if (!NoMore(rest)) return;
    } else if (SameWord(cmd, "wait")) {
      c.kind = ScriptCommand::Wait;
      long ms = 0;
      if (!ParseInt(NextWord(rest), 0, 24L * 3600 * 1000, ms))
        return Error("wait needs milliseconds");
      c.ms = static_cast<uint32_t>(ms);
      if (!NoMore(rest)) return;
    } else if (SameWord(cmd, "shot")) {
      c.kind = ScriptCommand::Shot;
      c.file = std::string(Trim(rest));
      if (c.file.empty()) return Error("shot needs a file name");
    } else {
      return Error("unknown command '" + std::string(cmd) + "'");
    }
    out.commands.push_back(std::move(c));
  }
};

}  // namespace

ParsedScript ParseInputScript(std::string_view text) {
  Parser p;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view l = text.substr(0, nl);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    ++p.line;
    p.Line(l);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return std::move(p.out);
}

}  // namespace platform

#include "tools/tvtool/script.h"

#include <algorithm>
#include <cstdio>

#include "platform/mazovia.h"
#include "tools/tvtool/lint.h"

namespace tvtool {

using engine::LaunchWord;

namespace {

constexpr std::string_view kLaunchName = "$LAUNCHWORD";
constexpr size_t kMaxRun = 100;  // the longest blank run one 0x00 n may hold

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string Hex2(unsigned b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", b & 0xFF);
  return buf;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, unsigned lo, unsigned hi, unsigned& out) {
  s = Trim(s);
  if (s.empty() || s.size() > 6) return false;
  unsigned v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + unsigned(c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool IsDirectiveWord(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
  });
}

bool TakesText(const engine::CommandInfo& c) {
  return c.kind == engine::ArgumentKind::Text || c.kind == engine::ArgumentKind::Program;
}

// Source text of argument bytes. blankRuns: 0x00 n becomes n blanks (TEXT). safe: every
// 0x00 is escaped and, in TEXT, every blank too, so that nothing forms a run.
std::string EncodeArgument(std::string_view bytes, bool blankRuns, bool safe,
                           bool hashes = false) {
  std::string out;
  for (size_t k = 0; k < bytes.size(); ++k) {
    const uint8_t b = static_cast<uint8_t>(bytes[k]);
    if (b == 0 && blankRuns && !safe && k + 1 < bytes.size()) {
      const uint8_t n = static_cast<uint8_t>(bytes[k + 1]);
      if (n >= 3 && n <= kMaxRun) {
        out.append(n, ' ');
        ++k;
        continue;
      }
    }
    if (b == ' ') {
      const bool last = k + 1 == bytes.size();
      out += (last || (safe && blankRuns)) ? "\\x20" : " ";
    } else if (b == '\\') {
      out += "\\\\";
    } else if (b == '#' && hashes) {
      out += "\\x23";
    } else if (bytes.substr(k, LaunchWord.size()) == LaunchWord) {
      out += kLaunchName;
      k += LaunchWord.size() - 1;
    } else if (b == '$' && bytes.substr(k, kLaunchName.size()) == kLaunchName) {
      out += "\\x24";
    } else if (b < 0x20 || b == 0x7F || b == engine::LineTerminator) {
      out += Hex2(b);
    } else if (b >= 0x80) {
      out += mazovia::FromMazovia(bytes.substr(k, 1));
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

}  // namespace

std::string SourceText(std::string_view bytes) { return EncodeArgument(bytes, false, false); }

engine::ScriptKind KindOfSource(std::string_view path) {
  std::string lower(path);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return EndsWith(lower, ".tsts") || EndsWith(lower, ".tst") ? engine::ScriptKind::Test
                                                             : engine::ScriptKind::Lesson;
}

bool ConvertArgument(std::string_view text, bool blankRuns, Diag& diag, int line,
                     std::string& out) {
  out.clear();
  bool ok = true;
  if (text.find(LaunchWord) != std::string_view::npos) {
    diag.Error(line, "the launch word is written by name: $LAUNCHWORD");
    ok = false;
  }
  size_t blanks = 0;
  auto flush = [&] {
    if (blankRuns && blanks >= 3) {
      while (blanks >= 3) {
        const size_t n = std::min(blanks, kMaxRun);
        out += '\0';
        out += static_cast<char>(n);
        blanks -= n;
      }
    }
    out.append(blanks, ' ');
    blanks = 0;
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == ' ') {
      ++blanks;
      ++i;
      continue;
    }
    flush();
    if (c == '\\') {
      if (i + 1 < text.size() && text[i + 1] == '\\') {
        out += '\\';
        i += 2;
        continue;
      }
      if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
          HexDigit(text[i + 3]) >= 0) {
        const int b = HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]);
        if (b == engine::LineTerminator) {
          diag.Error(line, "\\xFF cannot be stored: that byte ends a line");
          ok = false;
        }
        out += static_cast<char>(b);
        i += 4;
        continue;
      }
      diag.Error(line, "unknown escape (write \\\\ for a backslash or \\xNN for a byte)");
      ok = false;
      ++i;
      continue;
    }
    if (text.substr(i, kLaunchName.size()) == kLaunchName) {
      out += LaunchWord;
      i += kLaunchName.size();
      continue;
    }
    const size_t from = i;
    mazovia::DecodeUtf8(text, i);
    const std::string_view ch = text.substr(from, i - from);
    if (!mazovia::FitsMazovia(ch)) {
      diag.Error(line, "'" + std::string(ch) + "' is not a character of the Mazovia code page");
      ok = false;
      continue;
    }
    const std::string b = mazovia::ToMazovia(ch);
    if (static_cast<uint8_t>(b[0]) == engine::LineTerminator) {
      diag.Error(line, "a no-break space cannot be stored: its Mazovia byte ends a line");
      ok = false;
      continue;
    }
    out += b;
  }
  flush();
  return ok;
}

std::vector<uint8_t> EncodeScript(const ScriptFile& script) {
  ByteWriter w;
  w.Text(engine::ScriptSignature);
  w.U16(static_cast<unsigned>(script.sections.size()));
  for (uint16_t s : script.sections) w.U16(s);
  for (size_t i = 0; i < script.lines.size(); ++i) {
    uint8_t p = 0;
    for (char c : script.lines[i]) {
      p = static_cast<uint8_t>(p + 1);
      w.U8(engine::ScrambleByte(static_cast<uint8_t>(c), p));
    }
    const bool last = i + 1 == script.lines.size();
    if (!last || script.finalTerminator) {
      p = static_cast<uint8_t>(p + 1);
      w.U8(engine::ScrambleByte(engine::LineTerminator, p));
    }
  }
  return std::move(w.bytes);
}

bool DecodeScriptFile(std::span<const uint8_t> file, ScriptFile& script, std::string* why) {
  script = {};
  const std::string_view sig = engine::ScriptSignature;
  if (file.size() < sig.size() || !std::equal(sig.begin(), sig.end(), file.begin())) {
    if (why) *why = "not a script file: the signature differs";
    return false;
  }
  ByteReader r{file.subspan(sig.size())};
  const unsigned n = r.U16();
  for (unsigned k = 0; k < n && !r.failed; ++k) script.sections.push_back(uint16_t(r.U16()));
  if (r.failed) {
    if (why) *why = "the file ends inside its section table";
    script = {};
    return false;
  }
  std::string line;
  uint8_t p = 0;
  for (size_t at = sig.size() + r.pos; at < file.size(); ++at) {
    p = static_cast<uint8_t>(p + 1);
    const uint8_t plain = engine::UnscrambleByte(file[at], p);
    if (plain == engine::LineTerminator) {
      script.lines.push_back(std::move(line));
      line.clear();
      p = 0;
    } else {
      line += static_cast<char>(plain);
    }
  }
  if (!line.empty()) {
    script.lines.push_back(std::move(line));
    script.finalTerminator = false;
  }
  return true;
}

bool CompileScriptSource(std::string_view source, Diag& diag, ScriptFile& script) {
  script = {};
  const size_t before = diag.messages.size();
  bool sectionLines = false, sectionTable = false, openEnd = false;
  auto add = [&](std::string bytes, int no) {
    script.lines.push_back(std::move(bytes));
    script.sourceLines.push_back(no);
  };
  const std::vector<std::string_view> lines = SplitLines(source);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int no = int(i + 1);
    std::string_view s = lines[i];
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (s.empty() || s[0] == '#') continue;
    if (openEnd) {
      diag.Error(no, "open-end must be the last line of the source");
      openEnd = false;
    }
    const size_t sep = s.find_first_of(" \t");
    const std::string_view word = s.substr(0, sep);
    const std::string_view rest = sep == std::string_view::npos ? "" : s.substr(sep + 1);

    if (const engine::CommandInfo* cmd = engine::FindCommand(word)) {
      if (cmd->kind == engine::ArgumentKind::None && !rest.empty()) {
        diag.Error(no, std::string(cmd->name) + " takes no argument");
        continue;
      }
      std::string_view argText = rest;
      if (!TakesText(*cmd)) {
        // Values never hold '#': from it on is a comment.
        argText = argText.substr(0, argText.find('#'));
        while (!argText.empty() && (argText.back() == ' ' || argText.back() == '\t'))
          argText.remove_suffix(1);
      }
      std::string bytes(1, static_cast<char>(cmd->code));
      std::string arg;
      if (!ConvertArgument(argText, cmd->code == 0, diag, no, arg)) continue;
      bytes += arg;
      if (bytes.size() > engine::MaxLineBytes) {
        diag.Error(no, "the line is " + std::to_string(bytes.size()) +
                           " bytes long; a script line holds at most 255");
        continue;
      }
      add(std::move(bytes), no);
      continue;
    }
    if (word == "page" || word == "section") {
      unsigned page = 0;
      if (!ParseNumber(rest, 1, engine::MaxPage, page)) {
        diag.Error(no, std::string(word) + " wants a page number 1..1000, not '" +
                           std::string(rest) + "'");
        continue;
      }
      if (word == "section") {
        if (sectionTable) diag.Error(no, "section lines cannot be mixed with a sections line");
        sectionLines = true;
        script.sections.push_back(uint16_t(page));
      }
      add("[" + std::to_string(page), no);
      continue;
    }
    if (word == "sections") {
      if (sectionLines || sectionTable) {
        diag.Error(no, "the section table is given twice (sections and section lines)");
        continue;
      }
      sectionTable = true;
      std::string_view list = rest;
      while (!Trim(list).empty()) {
        const size_t comma = list.find(',');
        unsigned v = 0;
        if (!ParseNumber(list.substr(0, comma), 0, 65535, v)) {
          diag.Error(no, "sections wants page numbers separated by commas");
          break;
        }
        script.sections.push_back(uint16_t(v));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
      continue;
    }
    if (word == "line") {
      std::string bytes;
      if (ConvertArgument(rest, false, diag, no, bytes)) add(std::move(bytes), no);
      continue;
    }
    if (word == "open-end") {
      if (!rest.empty()) diag.Error(no, "open-end takes no argument");
      else if (script.lines.empty() || script.lines.back().empty())
        diag.Error(no, "open-end needs a last line that is not empty");
      else openEnd = true;
      continue;
    }
    std::string upper(word);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (engine::FindCommand(std::string_view(upper)))
      diag.Error(no, "unknown command '" + std::string(word) + "' (commands are written in "
                     "upper case: " + upper + ")");
    else if (IsDirectiveWord(word))
      diag.Error(no, "unknown word '" + std::string(word) +
                         "' (page, section, sections, line, open-end or a command)");
    else
      diag.Error(no, "unknown command '" + std::string(word) + "'");
  }
  script.finalTerminator = !openEnd;
  return diag.messages.size() == before;
}

std::string DecompileScript(const ScriptFile& script) {
  // `section N` lines can stand for the table when its entries appear, in order, as labels.
  size_t next = 0;
  for (const std::string& l : script.lines) {
    if (next < script.sections.size() && l == "[" + std::to_string(script.sections[next]) &&
        script.sections[next] >= 1 && script.sections[next] <= engine::MaxPage)
      ++next;
  }
  const bool sectionLines = next == script.sections.size();
  std::string out;
  if (!sectionLines) {
    out += "sections ";
    for (size_t k = 0; k < script.sections.size(); ++k)
      out += (k ? ", " : "") + std::to_string(script.sections[k]);
    out += "\n";
  }
  next = 0;
  bool inPage = false;
  for (const std::string& l : script.lines) {
    const unsigned page = engine::LabelPage(l);
    if (page != 0 && l == "[" + std::to_string(page)) {
      const bool starts = sectionLines && next < script.sections.size() &&
                          script.sections[next] == page;
      if (starts) ++next;
      if (!out.empty()) out += "\n";
      out += (starts ? "section " : "page ") + std::to_string(page) + "\n";
      inPage = true;
      continue;
    }
    const std::string indent = inPage ? "  " : "";
    std::string text;
    const engine::CommandInfo* cmd = l.empty() ? nullptr : engine::FindCommand(uint8_t(l[0]));
    if (cmd && (cmd->kind != engine::ArgumentKind::None || l.size() == 1) &&
        l.size() <= engine::MaxLineBytes) {
      const std::string_view arg = std::string_view(l).substr(1);
      const bool runs = cmd->code == 0;
      // The readable form when it compiles back to the line, else every run escaped.
      for (bool safe : {false, true}) {
        const std::string src = EncodeArgument(arg, runs, safe, !TakesText(*cmd));
        const std::string candidate = std::string(cmd->name) + (arg.empty() ? "" : " " + src);
        Diag quiet;
        ScriptFile one;
        if (CompileScriptSource(candidate, quiet, one) && one.lines.size() == 1 &&
            one.lines[0] == l) {
          text = candidate;
          break;
        }
      }
    }
    if (text.empty()) {
      const std::string src = EncodeArgument(l, false, false);
      text = "line" + (l.empty() ? "" : " " + src);
    }
    out += indent + text + "\n";
  }
  if (!script.finalTerminator) out += "open-end\n";
  return out;
}

int ScriptBuild(const std::string& source, const std::string& output, bool checked) {
  std::string text;
  if (!ReadTextFile(source, text)) {
    std::fprintf(stderr, "%s: cannot read the file\n", source.c_str());
    return 1;
  }
  Diag diag(source);
  ScriptFile script;
  if (CompileScriptSource(text, diag, script) && checked) {
    LintContext context;
    LintScript(script, KindOfSource(source), context, diag);
  }
  for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
  if (!diag.Ok()) return 1;
  const std::vector<uint8_t> bytes = EncodeScript(script);
  if (!WriteWholeFile(output, bytes)) {
    std::fprintf(stderr, "%s: cannot write the file\n", output.c_str());
    return 1;
  }
  return 0;
}

int ScriptDecompile(const std::string& file, const std::string* output) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(file, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
    return 1;
  }
  ScriptFile script;
  std::string why;
  if (!DecodeScriptFile(bytes, script, &why)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
    return 1;
  }
  const std::string text = DecompileScript(script);
  if (!output) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if (!WriteTextFile(*output, text)) {
    std::fprintf(stderr, "%s: cannot write the file\n", output->c_str());
    return 1;
  }
  return 0;
}

}  // namespace tvtool

#include "tools/tvtool/cgv.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/mazovia.h"

namespace tvtool {

// ---------------------------------------------------------------------------------------
// Binary form

std::vector<uint8_t> EncodeCgv(const CgvPicture& p) {
  // A raw picture already holds the complete file, so nothing is rebuilt.
  if (p.isRaw) return p.raw;
  ByteWriter w;
  // Position of the hot-area count, measured from the start of the file: the offset field, the
  // segment count and segments, the point count and points, then the gap. Two segments, one point
  // and no gap give 4 + 2 + 16 + 2 + 4 = 28.
  size_t offset = 4 + 2 + 8 * p.segments.size() + 2 + 4 * p.points.size() + p.gap.size();
  w.U32(uint32_t(offset));
  w.U16(unsigned(p.segments.size()));
  for (const Segment& s : p.segments) {
    w.U16(uint16_t(s.x1));
    w.U16(uint16_t(s.y1));
    w.U16(uint16_t(s.x2));
    w.U16(uint16_t(s.y2));
  }
  w.U16(unsigned(p.points.size()));
  for (const PicturePoint& q : p.points) {
    w.U16(uint16_t(q.x));
    w.U16(uint16_t(q.y));
  }
  w.Bytes(p.gap);
  w.U8(unsigned(p.areas.size()));
  for (const PictureHotArea& a : p.areas) {
    // The file stores both x values before both y values, unlike segments and unlike the hotarea
    // command.
    w.U16(uint16_t(a.x1));
    w.U16(uint16_t(a.x2));
    w.U16(uint16_t(a.y1));
    w.U16(uint16_t(a.y2));
    for (const std::string& line : a.lines) {
      w.U8(unsigned(line.size()));
      w.Text(line);
      // Each line takes the same room whatever its length. DecodeCgv insists on zeros here, so
      // other filler would turn the file into a raw picture.
      for (size_t k = line.size(); k < kBalloonLineChars; ++k) w.U8(0);
    }
  }
  w.Bytes(p.trailer);
  return w.bytes;
}

// A false result still leaves a usable picture: asRaw stores the whole file in it, and EncodeCgv
// returns those bytes unchanged. The reason goes to `why` if the caller wants it. The parsed
// picture is built apart and replaces the caller's at the end.
bool DecodeCgv(std::span<const uint8_t> file, CgvPicture& picture, std::string* why) {
  CgvPicture p;
  auto asRaw = [&](std::string reason) {
    picture = CgvPicture{};
    picture.isRaw = true;
    picture.raw.assign(file.begin(), file.end());
    if (why) *why = std::move(reason);
    return false;
  };
  ByteReader r{file};
  size_t offset = r.U32();
  size_t nl = r.U16();
  if (r.failed) return asRaw("the file ends inside its header");
  if (nl > kMaxSegments) return asRaw(std::to_string(nl) + " segments, more than 8000");
  // The 2 covers the point count behind the segments, so reading that count needs no test of its
  // own.
  if (!r.Has(8 * nl + 2)) return asRaw("the file ends inside the segments");
  for (size_t i = 0; i < nl; ++i) {
    Segment s;
    s.x1 = r.I16();
    s.y1 = r.I16();
    s.x2 = r.I16();
    s.y2 = r.I16();
    p.segments.push_back(s);
  }
  size_t np = r.U16();
  if (np > kMaxPoints) return asRaw(std::to_string(np) + " points, more than 16000");
  if (!r.Has(4 * np)) return asRaw("the file ends inside the points");
  for (size_t i = 0; i < np; ++i) {
    PicturePoint q;
    q.x = r.I16();
    q.y = r.I16();
    p.points.push_back(q);
  }
  const size_t end = r.pos;
  // EncodeCgv writes the hot areas after the points, so a file where the sections overlap could
  // not be rebuilt from its parts.
  if (offset < end) return asRaw("the hot-area section starts inside the segments or points");
  // At least the count byte must lie inside the file.
  if (offset >= file.size()) return asRaw("the hot-area section lies past the end");
  // Bytes between the last point and the hot areas are kept, so that the same offset comes out
  // again when the picture is encoded.
  p.gap.assign(file.begin() + ptrdiff_t(end), file.begin() + ptrdiff_t(offset));
  r.pos = offset;
  size_t na = r.U8();
  if (na > kMaxHotAreas) return asRaw(std::to_string(na) + " hot areas, more than 200");
  if (!r.Has(kHotAreaRecordBytes * na)) return asRaw("the file ends inside the hot areas");
  for (size_t i = 0; i < na; ++i) {
    PictureHotArea a;
    a.x1 = r.I16();
    a.x2 = r.I16();
    a.y1 = r.I16();
    a.y2 = r.I16();
    for (std::string& line : a.lines) {
      size_t len = r.U8();
      std::span<const uint8_t> text = r.Take(kBalloonLineChars);
      // Has to come before the next test, which starts looking len bytes into the text.
      if (len > kBalloonLineChars) return asRaw("a balloon line is longer than 24");
      // The fields have no place for such bytes and EncodeCgv would write zeros instead, so the
      // file is kept raw.
      if (std::any_of(text.begin() + ptrdiff_t(len), text.end(), [](uint8_t b) { return b != 0; }))
        return asRaw("a balloon line has bytes after its end");
      line.assign(text.begin(), text.begin() + ptrdiff_t(len));
    }
    p.areas.push_back(std::move(a));
  }
  p.trailer.assign(file.begin() + ptrdiff_t(r.pos), file.end());
  picture = std::move(p);
  return true;
}

// ---------------------------------------------------------------------------------------
// Source

namespace {

struct Token {
  std::string text;  // a string's text is already in Mazovia
  bool quoted = false;
  size_t chars = 0;  // characters of a string
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Inverse of the high half table: ASCII maps to itself, other characters are searched for among
// the 128 upper codes. Gives -1 when the code page lacks the character.
int MazoviaByteOf(char32_t c) {
  if (c < 0x80) return int(c);
  for (int i = 0; i < 128; ++i)
    if (mazovia::kHighHalf[size_t(i)] == c) return 0x80 + i;
  return -1;
}

// Splits a line at spaces and tabs into bare words and quoted strings. Strings are turned into
// Mazovia here, so the handlers can measure them in bytes. Errors go straight to diag, and a false
// result tells the caller to stop.
bool Tokenize(std::string_view line, int lineNo, Diag& diag, std::vector<Token>& out) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    // Starts a comment just where a token could begin. Inside a bare word or a string '#' is an
    // ordinary character.
    if (c == '#') break;
    Token t;
    if (c != '"') {
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '"') ++i;
      t.text = std::string(line.substr(start, i - start));
      // A quote also ends a bare word, so 4"abc" gives the number 4 and then a string.
      out.push_back(std::move(t));
      continue;
    }
    t.quoted = true;
    ++i;
    bool closed = false;
    while (i < line.size()) {
      if (line[i] == '"') {
        closed = true;
        ++i;
        break;
      }
      if (line[i] == '\\') {
        // A backslash at the end of the line yields '\0' and is reported as an unknown escape.
        char e = i + 1 < line.size() ? line[i + 1] : '\0';
        if (e == '"' || e == '\\') {
          t.text += e;
          i += 2;
        } else if (e == 'x' && i + 3 < line.size() && HexDigit(line[i + 2]) >= 0 &&
                   HexDigit(line[i + 3]) >= 0) {
          // The two digits are a Mazovia byte and are not converted, which lets a string hold
          // control codes or any other byte value.
          t.text += char(HexDigit(line[i + 2]) * 16 + HexDigit(line[i + 3]));
          i += 4;
        } else {
          diag.Error(lineNo, "unknown escape in a string (use \\\" \\\\ or \\xNN)");
          return false;
        }
        ++t.chars;
        continue;
      }
      // Moves i past the whole character. The replacement character U+FFFD is refused like one the
      // code page lacks.
      char32_t u = mazovia::DecodeUtf8(line, i);
      int b = u == 0xFFFD ? -1 : MazoviaByteOf(u);
      if (b < 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "character U+%04X is not in the Mazovia code page",
                      unsigned(u));
        diag.Error(lineNo, buf);
        return false;
      }
      t.text += char(b);
      ++t.chars;
    }
    if (!closed) {
      diag.Error(lineNo, "unterminated string");
      return false;
    }
    out.push_back(std::move(t));
  }
  return true;
}

// What the command handlers share. They return nothing, so `failed` is how CompileCgvSource learns
// that a command went wrong, and `line` gives each message its place.
struct Context {
  Diag& diag;
  int line = 0;
  CgvPicture& picture;
  bool failed = false;

  void Error(const std::string& m) {
    diag.Error(line, m);
    failed = true;
  }
};

// Reads every token as a 16-bit number; false (with the message) on the first bad one.
bool Numbers(Context& c, std::string_view cmd, const std::vector<Token>& args,
             std::vector<int>& out) {
  out.clear();
  for (const Token& t : args) {
    if (t.quoted) {
      c.Error(std::string(cmd) + ": a string where a number belongs");
      return false;
    }
    const char* s = t.text.c_str();
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // strtol stops at the first character it cannot use, so "12a" leaves a rest and is refused,
    // and so does a lone "-". The test of the first character refuses leading white space that
    // strtol would skip.
    if (t.text.empty() || *end != '\0' || !(std::isdigit(uint8_t(s[0])) || s[0] == '-' || s[0] == '+')) {
      c.Error("'" + t.text + "' is not a number");
      return false;
    }
    // Numbers too long for a long are caught here as well, since strtol returns its largest or
    // smallest value for them.
    if (v < -32768 || v > 32767) {
      c.Error(t.text + " is outside -32768..32767");
      return false;
    }
    out.push_back(int(v));
  }
  return true;
}

void AddSegment(Context& c, int x1, int y1, int x2, int y2) {
  // Chains and curves go on calling after an error, so this keeps one bad command from printing a
  // message per segment.
  if (c.failed) return;
  if (c.picture.segments.size() == kMaxSegments) {
    c.Error("more than 8000 segments");
    return;
  }
  for (int v : {x1, y1, x2, y2}) {
    if (v < -32768 || v > 32767) {  // only a curve's computed points can get here
      c.Error("a point of the curve lies outside -32768..32767");
      return;
    }
  }
  c.picture.segments.push_back({int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)});
}

bool CountIs(Context& c, std::string_view cmd, const std::vector<int>& v, size_t n) {
  if (v.size() == n) return true;
  c.Error(std::string(cmd) + " takes " + std::to_string(n) + " numbers, not " +
          std::to_string(v.size()));
  return false;
}

void CmdLine(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "line", args, v) || !CountIs(c, "line", v, 4)) return;
  AddSegment(c, v[0], v[1], v[2], v[3]);
}

void Chain(Context& c, std::string_view cmd, const std::vector<Token>& args, size_t minPoints,
           bool closed) {
  std::vector<int> v;
  if (!Numbers(c, cmd, args, v)) return;
  // An odd count would leave an x without its y, and the loop below reads the values in pairs.
  if (v.size() % 2 != 0 || v.size() < 2 * minPoints) {
    c.Error(std::string(cmd) + " takes at least " + std::to_string(minPoints) +
            " points as pairs of numbers, not " + std::to_string(v.size()) + " numbers");
    return;
  }
  // Each segment starts at the end of the one before: 0 0 10 0 10 5 gives (0,0)-(10,0) and
  // (10,0)-(10,5). A polygon then adds (10,5)-(0,0).
  for (size_t i = 2; i < v.size(); i += 2) AddSegment(c, v[i - 2], v[i - 1], v[i], v[i + 1]);
  if (closed) AddSegment(c, v[v.size() - 2], v[v.size() - 1], v[0], v[1]);
}

void CmdPolyline(Context& c, const std::vector<Token>& args) { Chain(c, "polyline", args, 2, false); }
void CmdPolygon(Context& c, const std::vector<Token>& args) { Chain(c, "polygon", args, 3, true); }

void CmdRect(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "rect", args, v) || !CountIs(c, "rect", v, 4)) return;
  AddSegment(c, v[0], v[1], v[2], v[1]);
  AddSegment(c, v[2], v[1], v[2], v[3]);
  AddSegment(c, v[2], v[3], v[0], v[3]);
  AddSegment(c, v[0], v[3], v[0], v[1]);
}

// Segments along an ellipse arc; angles in degrees, counter-clockwise with y upwards.
void Curve(Context& c, std::string_view cmd, int cx, int cy, int rx, int ry, int from, int to,
           int n, bool full) {
  if (rx <= 0 || ry <= 0) {
    c.Error(std::string(cmd) + ": the radius must be positive");
    return;
  }
  while (to <= from) to += 360;
  // An end at or below the start has been raised by whole turns: 350 to 10 becomes 350 to 370, an
  // arc of 20 degrees, and equal angles give a full turn.
  if (full) to = from + 360;
  // Without a count, or with an explicit 0, the curve gets about one segment per 6 units of its
  // length, measured with the larger radius. A circle of radius 50 is about 314 long and gets 52;
  // one of radius 5 would get 5 but is raised to 12.
  if (n == 0) {
    double len = (to - from) / 360.0 * 2 * M_PI * std::max(rx, ry);
    n = std::clamp(int(std::lround(len / 6)), 3, 120);
    if (full) n = std::max(n, 12);
  }
  const int least = full ? 3 : 1;
  // A negative count from the source ends here too. A closed curve needs at least three sides, an
  // arc can be a single segment.
  if (n < least || n > 360) {
    c.Error(std::string(cmd) + ": " + std::to_string(n) + " segments is outside " +
            std::to_string(least) + "..360");
    return;
  }
  auto at = [&](int k, int& x, int& y) {
    double a = (from + double(to - from) * k / n) * M_PI / 180.0;
    x = cx + int(std::lround(rx * std::cos(a)));
    // Subtracted because y grows downwards in the picture.
    y = cy - int(std::lround(ry * std::sin(a)));
  };
  int px, py;
  at(0, px, py);
  for (int k = 1; k <= n; ++k) {
    int x, y;
    at(k, x, y);
    // On small curves neighbouring points can round to the same place, and no segment of zero
    // length is stored for them. The result may therefore have fewer than n segments, or none for
    // an arc of radius 1 from 0 to 10 degrees.
    if (x != px || y != py) AddSegment(c, px, py, x, y);
    px = x;
    py = y;
  }
}

void CmdCircle(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "circle", args, v)) return;
  if (v.size() != 3 && v.size() != 4) {
    c.Error("circle takes CX CY R [SEGMENTS], not " + std::to_string(v.size()) + " numbers");
    return;
  }
  // A 0 for the count lets Curve choose it. Both radii are the same.
  Curve(c, "circle", v[0], v[1], v[2], v[2], 0, 360, v.size() == 4 ? v[3] : 0, true);
}

void CmdArc(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "arc", args, v)) return;
  if (v.size() != 5 && v.size() != 6) {
    c.Error("arc takes CX CY R FROM TO [SEGMENTS], not " + std::to_string(v.size()) + " numbers");
    return;
  }
  Curve(c, "arc", v[0], v[1], v[2], v[2], v[3], v[4], v.size() == 6 ? v[5] : 0, false);
}

void CmdEllipse(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "ellipse", args, v)) return;
  // The number of arguments picks the form: 4 or 5 draw a full ellipse, 6 or 7 an arc. A fifth
  // number is thus a segment count, not a start angle.
  if (v.size() == 4 || v.size() == 5) {
    Curve(c, "ellipse", v[0], v[1], v[2], v[3], 0, 360, v.size() == 5 ? v[4] : 0, true);
  } else if (v.size() == 6 || v.size() == 7) {
    Curve(c, "ellipse", v[0], v[1], v[2], v[3], v[4], v[5], v.size() == 7 ? v[6] : 0, false);
  } else {
    c.Error("ellipse takes CX CY RX RY [FROM TO] [SEGMENTS], not " + std::to_string(v.size()) +
            " numbers");
  }
}

void CmdPoint(Context& c, const std::vector<Token>& args) {
  std::vector<int> v;
  if (!Numbers(c, "point", args, v) || !CountIs(c, "point", v, 2)) return;
  if (c.picture.points.size() == kMaxPoints) {
    c.Error("more than 16000 points");
    return;
  }
  c.picture.points.push_back({int16_t(v[0]), int16_t(v[1])});
}

void CmdHotArea(Context& c, const std::vector<Token>& args) {
  // The numbers end at the first string. An unquoted word after it makes the whole command
  // invalid.
  size_t numbers = 0;
  while (numbers < args.size() && !args[numbers].quoted) ++numbers;
  std::vector<Token> head(args.begin(), args.begin() + ptrdiff_t(numbers));
  std::vector<int> v;
  if (!Numbers(c, "hotarea", head, v)) return;
  const size_t strings = args.size() - numbers;
  if (v.size() != 4 || strings > 4 ||
      std::any_of(args.begin() + ptrdiff_t(numbers), args.end(), [](const Token& t) { return !t.quoted; })) {
    c.Error("hotarea takes X1 Y1 X2 Y2 and up to four quoted balloon lines");
    return;
  }
  // The command gives X1 Y1 X2 Y2 but the struct holds x1, x2, y1, y2, hence the swapped middle
  // values. For 10 20 30 40 the x range is 10 to 30 and the y range 20 to 40.
  PictureHotArea a{int16_t(v[0]), int16_t(v[2]), int16_t(v[1]), int16_t(v[3]), {}};
  for (size_t k = 0; k < strings; ++k) {
    const Token& t = args[numbers + k];
    if (t.text.size() > kBalloonLineChars) {
      c.Error("balloon line " + std::to_string(k + 1) + " has " + std::to_string(t.chars) +
              " characters, at most 24");
      return;
    }
    // Lines not given stay empty. To leave a gap above a later line the source writes "".
    a.lines[k] = t.text;
  }
  if (c.picture.areas.size() == kMaxHotAreas) {
    c.Error("more than 200 hot areas");
    return;
  }
  c.picture.areas.push_back(std::move(a));
}

void HexBytes(Context& c, std::string_view cmd, const std::vector<Token>& args,
              std::vector<uint8_t>& out) {
  // Appends to `out`, so long data can be spread over several lines of the same command. Without
  // arguments it adds nothing and succeeds.
  for (const Token& t : args) {
    // Each word must hold whole bytes, because a digit pair cannot be split over two words.
    if (t.quoted || t.text.size() % 2 != 0) {
      c.Error(std::string(cmd) + " takes bytes as pairs of hex digits");
      return;
    }
    for (size_t i = 0; i < t.text.size(); i += 2) {
      int hi = HexDigit(t.text[i]), lo = HexDigit(t.text[i + 1]);
      if (hi < 0 || lo < 0) {
        c.Error(std::string(cmd) + ": '" + t.text + "' is not hex");
        return;
      }
      out.push_back(uint8_t(hi * 16 + lo));
    }
  }
}

void CmdGap(Context& c, const std::vector<Token>& args) { HexBytes(c, "gap", args, c.picture.gap); }
void CmdTrailer(Context& c, const std::vector<Token>& args) {
  HexBytes(c, "trailer", args, c.picture.trailer);
}
void CmdRaw(Context& c, const std::vector<Token>& args) { HexBytes(c, "raw", args, c.picture.raw); }

struct SourceCommand {
  std::string_view name;
  void (*run)(Context&, const std::vector<Token>&);
};

// The commands of a picture source.
constexpr SourceCommand kSourceCommands[] = {
    {"line", CmdLine},       {"polyline", CmdPolyline}, {"polygon", CmdPolygon},
    {"rect", CmdRect},       {"circle", CmdCircle},     {"arc", CmdArc},
    {"ellipse", CmdEllipse}, {"point", CmdPoint},       {"hotarea", CmdHotArea},
    {"gap", CmdGap},         {"trailer", CmdTrailer},   {"raw", CmdRaw},
};

}  // namespace

// Stops at the first error, leaving in `picture` what was added up to then. Commands may come in
// any order, as EncodeCgv puts the sections in place; within one kind the source order is kept.
bool CompileCgvSource(std::string_view source, Diag& diag, CgvPicture& picture) {
  picture = CgvPicture{};
  Context c{diag, 0, picture};
  bool sawRaw = false, sawOther = false;
  for (std::string_view text : SplitLines(source)) {
    ++c.line;
    std::vector<Token> tokens;
    if (!Tokenize(text, c.line, diag, tokens)) return false;
    if (tokens.empty()) continue;
    if (tokens[0].quoted) {
      c.Error("a line starts with a command, not a string");
      return false;
    }
    const SourceCommand* cmd = nullptr;
    for (const SourceCommand& k : kSourceCommands)
      if (k.name == tokens[0].text) cmd = &k;
    if (!cmd) {
      c.Error("unknown command '" + tokens[0].text + "'");
      return false;
    }
    (cmd->name == "raw" ? sawRaw : sawOther) = true;
    // EncodeCgv returns the raw bytes alone, so anything drawn beside them would be lost.
    if (sawRaw && sawOther) {
      c.Error("raw holds a whole file and cannot be mixed with other commands");
      return false;
    }
    // The handlers expect arguments without the command word, and count them.
    tokens.erase(tokens.begin());
    cmd->run(c, tokens);
    if (c.failed) return false;
  }
  // Set from the command seen and not from the data, so that a raw line without bytes still means
  // an empty raw file.
  picture.isRaw = sawRaw;
  return true;
}

namespace {

// Writes a string that Tokenize turns back into the same bytes. Quotes and backslashes are
// escaped, and control codes, 0x7F and 0xFF become \xNN, as byte 0x0A becomes \x0A.
std::string Quote(std::string_view mazoviaText) {
  std::string s = "\"";
  for (unsigned char b : mazoviaText) {
    if (b < 0x20 || b == 0x7F || b == 0xFF) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      s += buf;
    } else if (b == '"' || b == '\\') {
      s += '\\';
      s += char(b);
    } else {
      s += mazovia::FromMazovia(std::string_view(reinterpret_cast<const char*>(&b), 1));
    }
  }
  return s + "\"";
}

// Puts 32 bytes on a line in groups of four, repeating the command, which works because HexBytes
// appends. The space that opens the first group also parts it from the command. No bytes give no
// line.
void HexLines(std::string& s, std::string_view cmd, std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); i += 32) {
    s += cmd;
    for (size_t k = i; k < std::min(bytes.size(), i + 32); ++k) {
      char buf[4];
      std::snprintf(buf, sizeof buf, (k - i) % 4 == 0 ? " %02X" : "%02X", bytes[k]);
      s += buf;
    }
    s += '\n';
  }
}

}  // namespace

std::string DecompileCgv(const CgvPicture& p) {
  std::string s;
  if (p.isRaw) {
    s += "# a file whose layout the drawing commands cannot hold, byte for byte\n";
    HexLines(s, "raw", p.raw);
    // HexLines writes nothing for an empty file, and without this line the source would compile to
    // an empty drawing and no longer to a raw picture.
    if (p.raw.empty()) s += "raw\n";
    return s;
  }
  s += "# " + std::to_string(p.segments.size()) + " segments, " + std::to_string(p.points.size()) +
       " points, " + std::to_string(p.areas.size()) + " hot areas\n";
  // Segments that continue where the previous one ended become one polyline.
  for (size_t i = 0; i < p.segments.size();) {
    size_t j = i + 1;
    // Extends the run to j, one past the last joined segment. Chain splits a polyline into the
    // same segments in the same order, so joining them loses nothing.
    while (j < p.segments.size() && p.segments[j].x1 == p.segments[j - 1].x2 &&
           p.segments[j].y1 == p.segments[j - 1].y2)
      ++j;
    const Segment& a = p.segments[i];
    if (j == i + 1) {
      s += "line " + std::to_string(a.x1) + " " + std::to_string(a.y1) + " " +
           std::to_string(a.x2) + " " + std::to_string(a.y2) + "\n";
    } else {
      s += "polyline " + std::to_string(a.x1) + " " + std::to_string(a.y1);
      for (size_t k = i; k < j; ++k)
        s += " " + std::to_string(p.segments[k].x2) + " " + std::to_string(p.segments[k].y2);
      s += "\n";
    }
    i = j;
  }
  for (const PicturePoint& q : p.points)
    s += "point " + std::to_string(q.x) + " " + std::to_string(q.y) + "\n";
  HexLines(s, "gap", p.gap);
  for (const PictureHotArea& a : p.areas) {
    s += "hotarea " + std::to_string(a.x1) + " " + std::to_string(a.y1) + " " +
         std::to_string(a.x2) + " " + std::to_string(a.y2);
    // Empty lines at the end are dropped because CmdHotArea leaves them empty anyway. One in front
    // of a used line is printed as "", or the later text would move up.
    size_t used = 4;
    while (used > 0 && a.lines[used - 1].empty()) --used;
    for (size_t k = 0; k < used; ++k) s += " " + Quote(a.lines[k]);
    s += "\n";
  }
  HexLines(s, "trailer", p.trailer);
  return s;
}

// Steps with whole numbers, both ends included; equal ends give one pixel. dy is kept negative so
// that err weighs both axes in one sum. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1).
void DrawLine(Image16& canvas, int x1, int y1, int x2, int y2, uint8_t colour) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    canvas.Set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Taken before either step, so both tests see the same error and a diagonal move can change x
    // and y together.
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

// Shifts the picture by dx, dy and draws segments and points in `colour`. Shifted coordinates of
// these are brought back to 16 bits and wrap around, so 32760 + 10 becomes -32766.
void RenderCgv(const CgvPicture& p, Image16& canvas, int dx, int dy, uint8_t colour,
               int hotColour) {
  for (const Segment& s : p.segments)
    DrawLine(canvas, int16_t(s.x1 + dx), int16_t(s.y1 + dy), int16_t(s.x2 + dx),
             int16_t(s.y2 + dy), colour);
  for (const PicturePoint& q : p.points) canvas.Set(int16_t(q.x + dx), int16_t(q.y + dy), colour);
  // A negative colour leaves the hot areas out; otherwise their outlines go on top of the drawing.
  if (hotColour < 0) return;
  for (const PictureHotArea& a : p.areas) {
    int x1 = a.x1 + dx, x2 = a.x2 + dx, y1 = a.y1 + dy, y2 = a.y2 + dy;
    DrawLine(canvas, x1, y1, x2, y1, uint8_t(hotColour));
    DrawLine(canvas, x2, y1, x2, y2, uint8_t(hotColour));
    DrawLine(canvas, x2, y2, x1, y2, uint8_t(hotColour));
    DrawLine(canvas, x1, y2, x1, y1, uint8_t(hotColour));
  }
}

}  // namespace tvtool

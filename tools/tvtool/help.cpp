#include "tools/tvtool/help.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "platform/mazovia.h"
#include "tools/tvtool/script.h"

namespace tvtool {

namespace {

constexpr std::string_view kHeader = "===";
// The help window shows line k at y = 150 + 20 (k - 1) from x = 140 in the 8x8 font,
// inside the frame (120,102)-(520,335): nine lines of 47 characters.
constexpr size_t kWindowLines = 9;
constexpr size_t kWindowChars = 47;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
std::string_view Trim(std::string_view s) {
  s = TrimRight(s);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The comma that ends the first keyword of a "===" list. A comma between two digits is a
// decimal comma and belongs to the keyword ("PUŁAPKA 6,5 MHZ" is one phrase); any other
// comma separates keywords, and a keyword holding one is written with the escape \x2C.
size_t SeparatingComma(std::string_view list) {
  for (size_t k = list.find(','); k != std::string_view::npos; k = list.find(',', k + 1))
    if (!(k > 0 && k + 1 < list.size() && IsDigit(list[k - 1]) && IsDigit(list[k + 1])))
      return k;
  return std::string_view::npos;
}

// A keyword as the "===" list writes it: commas that would separate are escaped.
std::string KeywordSource(const std::string& keyword) {
  std::string out;
  const std::string text = SourceText(keyword);
  for (size_t k = 0; k < text.size(); ++k) {
    const bool decimal = k > 0 && k + 1 < text.size() && IsDigit(text[k - 1]) && IsDigit(text[k + 1]);
    if (text[k] == ',' && !decimal)
      out += "\\x2C";
    else
      out += text[k];
  }
  return out;
}

size_t Shown(std::string_view line) {
  return size_t(std::count_if(line.begin(), line.end(), [](char c) { return c != '~'; }));
}

}  // namespace

std::vector<uint8_t> EncodeHelp(const HelpSource& help) {
  if (help.isRaw) return help.raw;
  size_t indexBytes = 0;
  for (const HelpSourcePage& p : help.pages)
    for (const std::string& k : p.keywords) indexBytes += 1 + k.size() + 4;
  const size_t base = help::HelpSignature.size() + 4 + 2 + indexBytes;
  ByteWriter w;
  w.Text(help::HelpSignature);
  w.U32(uint32_t(base));
  size_t entries = 0;
  for (const HelpSourcePage& p : help.pages) entries += p.keywords.size();
  w.U16(unsigned(entries));
  uint32_t offset = 0;
  ByteWriter pages;
  for (const HelpSourcePage& p : help.pages) {
    for (const std::string& k : p.keywords) {
      w.U8(unsigned(k.size()));
      w.Text(k);
      w.U32(offset);
    }
    for (const std::string& line : p.lines) {
      pages.U8(unsigned(line.size()));
      for (char c : line) pages.U8(uint8_t(c) ^ help::HelpTextMask);
    }
    pages.U8(0);
    offset = uint32_t(pages.bytes.size());
  }
  w.Bytes(pages.bytes);
  return std::move(w.bytes);
}

bool CompileHelpSource(std::string_view source, Diag& diag, HelpSource& help) {
  help = {};
  const size_t before = diag.messages.size();
  const std::vector<std::string_view> lines = SplitLines(source);
  size_t blanks = 0;  // empty lines waiting: they are page lines if text follows
  bool raw = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int no = int(i + 1);
    const std::string_view s = TrimRight(lines[i]);
    if (!s.empty() && s[0] == '#') continue;
    if (raw) {
      const std::string_view hex = Trim(s);
      for (size_t k = 0; k < hex.size(); ++k) {
        if (hex[k] == ' ') continue;
        if (k + 1 >= hex.size() || HexValue(hex[k]) < 0 || HexValue(hex[k + 1]) < 0) {
          diag.Error(no, "raw wants bytes as pairs of hex digits");
          break;
        }
        help.raw.push_back(uint8_t(HexValue(hex[k]) * 16 + HexValue(hex[k + 1])));
        ++k;
      }
      continue;
    }
    if (s == "raw" && help.pages.empty()) {
      raw = help.isRaw = true;
      continue;
    }
    if (s.substr(0, kHeader.size()) == kHeader) {
      blanks = 0;
      HelpSourcePage page;
      page.sourceLine = no;
      std::string_view list = s.substr(kHeader.size());
      while (true) {
        const size_t comma = SeparatingComma(list);
        const std::string_view word = Trim(list.substr(0, comma));
        std::string keyword;
        if (word.empty())
          diag.Error(no, "an empty keyword (keywords are separated by commas)");
        else if (ConvertArgument(word, false, diag, no, keyword))
          page.keywords.push_back(std::move(keyword));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
      help.pages.push_back(std::move(page));
      continue;
    }
    if (s.empty()) {
      ++blanks;
      continue;
    }
    if (help.pages.empty()) {
      diag.Error(no, "text before the first page (a page starts with === KEYWORD, ...)");
      continue;
    }
    HelpSourcePage& page = help.pages.back();
    for (; blanks > 0; --blanks) {
      page.lines.push_back(" ");
      page.lineNumbers.push_back(no - int(blanks));
    }
    std::string line;
    if (!ConvertArgument(s, false, diag, no, line)) continue;
    if (line.size() > help::MaxHelpLineChars)
      diag.Error(no, "the line has " + std::to_string(line.size()) +
                         " characters; a help line holds at most 80");
    else if (page.lines.size() == help::MaxHelpPageLines)
      diag.Error(no, "a help page holds at most 20 lines");
    else {
      page.lines.push_back(std::move(line));
      page.lineNumbers.push_back(no);
    }
  }
  return diag.messages.size() == before;
}

namespace {

// The characters that may stand around a keyword in a lesson line.
bool Delimiter(char c) {
  return std::string_view(" \"(),.<>[]~").find(c) != std::string_view::npos;
}

// True when `word` stands in `phrase` as a whole word.
bool WholeWordIn(std::string_view word, std::string_view phrase) {
  for (size_t at = phrase.find(word); at != std::string_view::npos; at = phrase.find(word, at + 1)) {
    const bool before = at == 0 || Delimiter(phrase[at - 1]);
    const size_t end = at + word.size();
    const bool after = end == phrase.size() || Delimiter(phrase[end]);
    if (before && after) return true;
  }
  return false;
}

}  // namespace

void LintHelp(const HelpSource& help, Diag& diag) {
  if (help.isRaw) return;
  std::map<std::string, int> seen;
  std::vector<std::string> earlier;
  size_t entries = 0;
  for (const HelpSourcePage& p : help.pages) {
    if (p.keywords.empty()) diag.Error(p.sourceLine, "a page without keywords is never shown");
    for (const std::string& k : p.keywords) {
      ++entries;
      const std::string shown = mazovia::FromMazovia(k);
      std::string upper = k;
      for (char& c : upper) c = char(mazovia::UpperCase(uint8_t(c)));
      if (upper != k)
        diag.Error(p.sourceLine, "the keyword '" + shown + "' is not in upper case (" +
                                     mazovia::FromMazovia(upper) + ")");
      if (k.size() > 100)
        diag.Error(p.sourceLine, "the keyword '" + shown + "' is longer than the 100 characters "
                                 "of a line that are searched");
      if (auto [it, fresh] = seen.emplace(k, p.sourceLine); !fresh)
        diag.Error(p.sourceLine, "the keyword '" + shown + "' is already used at line " +
                                     std::to_string(it->second));
      for (const std::string& e : earlier)
        if (e != k && WholeWordIn(e, k)) {
          diag.Error(p.sourceLine, "the keyword '" + shown + "' is shadowed: '" +
                                       mazovia::FromMazovia(e) +
                                       "', earlier in the index, is linked first and splits it "
                                       "(give the longer phrase first)");
          break;
        }
      earlier.push_back(k);
    }
    for (size_t k = 0; k < p.lines.size(); ++k) {
      if (k == kWindowLines) {
        diag.Error(p.sourceLine, "the page has " + std::to_string(p.lines.size()) +
                                     " lines; the help window shows 9");
        break;
      }
      if (Shown(p.lines[k]) > kWindowChars)
        diag.Error(p.sourceLine, "line " + std::to_string(k + 1) + " of the page has " +
                                     std::to_string(Shown(p.lines[k])) +
                                     " characters; the help window shows 47");
    }
  }
  if (entries > help::MaxHelpEntries)
    diag.Error(0, std::to_string(entries) + " keywords; the help index holds at most 500");
}

std::string DecompileHelp(const HelpSource& help) {
  std::string out;
  if (help.isRaw) {
    out = "raw\n";
    char buf[4];
    for (size_t k = 0; k < help.raw.size(); ++k) {
      std::snprintf(buf, sizeof buf, "%02X", help.raw[k]);
      out += buf;
      out += (k % 32 == 31 || k + 1 == help.raw.size()) ? "\n" : " ";
    }
    return out;
  }
  for (size_t n = 0; n < help.pages.size(); ++n) {
    const HelpSourcePage& p = help.pages[n];
    if (n) out += "\n";
    out += "===";
    for (size_t k = 0; k < p.keywords.size(); ++k)
      out += (k ? ", " : " ") + KeywordSource(p.keywords[k]);
    out += "\n";
    for (size_t k = 0; k < p.lines.size(); ++k) {
      const std::string& l = p.lines[k];
      const bool last = k + 1 == p.lines.size();
      std::string text = l == " " && !last ? std::string() : SourceText(l);
      if (!text.empty() && (text[0] == '#' || text.substr(0, 3) == kHeader))
        text = (text[0] == '#' ? "\\x23" : "\\x3D") + text.substr(1);
      out += text + "\n";
    }
  }
  return out;
}

bool DecodeHelpFile(std::span<const uint8_t> file, HelpSource& help, std::string* why) {
  help = {};
  const std::string_view sig = help::HelpSignature;
  if (file.size() < sig.size() || !std::equal(sig.begin(), sig.end(), file.begin())) {
    if (why) *why = "not a help file: the signature differs";
    return false;
  }
  // The pages: entries with the same offset in a row share a page.
  ByteReader r{file};
  r.pos = sig.size();
  const int32_t base = int32_t(r.U32());
  const int n = int16_t(r.U16());
  HelpSource pages;
  int32_t lastOffset = 0;
  bool ok = !r.failed && n >= 0;
  for (int i = 0; ok && i < n; ++i) {
    const unsigned len = r.U8();
    const std::span<const uint8_t> k = r.Take(len);
    const int32_t offset = int32_t(r.U32());
    if (r.failed) ok = false;
    if (!ok) break;
    if (pages.pages.empty() || offset != lastOffset) {
      pages.pages.emplace_back();
      lastOffset = offset;
      help::HelpPage page;
      help::DecodeHelpPage(file, base, offset, page);
      pages.pages.back().lines = page.lines;
    }
    pages.pages.back().keywords.emplace_back(k.begin(), k.end());
  }
  // Keep the readable form only when it compiles back to exactly these bytes.
  if (ok) {
    Diag quiet;
    HelpSource back;
    const std::vector<uint8_t> want(file.begin(), file.end());
    if (CompileHelpSource(DecompileHelp(pages), quiet, back) && EncodeHelp(back) == want) {
      help = std::move(back);
      return true;
    }
  }
  help.isRaw = true;
  help.raw.assign(file.begin(), file.end());
  return true;
}

int HelpBuild(const std::string& source, const std::string& output) {
  std::string text;
  if (!ReadTextFile(source, text)) {
    std::fprintf(stderr, "%s: cannot read the file\n", source.c_str());
    return 1;
  }
  Diag diag(source);
  HelpSource help;
  if (CompileHelpSource(text, diag, help)) LintHelp(help, diag);
  for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
  if (!diag.Ok()) return 1;
  if (!WriteWholeFile(output, EncodeHelp(help))) {
    std::fprintf(stderr, "%s: cannot write the file\n", output.c_str());
    return 1;
  }
  return 0;
}

int HelpDecompile(const std::string& file, const std::string* output) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(file, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
    return 1;
  }
  HelpSource help;
  std::string why;
  if (!DecodeHelpFile(bytes, help, &why)) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
    return 1;
  }
  if (help.isRaw)
    std::fprintf(stderr, "%s: kept as raw bytes: the layout is not one the source can hold\n",
                 file.c_str());
  const std::string text = DecompileHelp(help);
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

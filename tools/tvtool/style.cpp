#include "tools/tvtool/style.h"

#include <hunspell/hunspell.h>
#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/mazovia.h"
#include "tools/tvtool/cgv.h"
#include "tools/tvtool/help.h"
#include "tools/tvtool/script.h"
#include "tvtutor/help/help_format.h"

namespace tvtool {

namespace fs = std::filesystem;

namespace {

// Command codes the checks look at.
constexpr uint8_t kText = 0, kPicture = 1, kPlainText = 2, kSetVariable = 11, kAnswer = 25,
                  kCorrectAnswer = 26;

constexpr size_t kTestQuestions = 20;
constexpr size_t kTestPictures = 5;
constexpr size_t kStem = 4;  // letters of a word that name a hot area's part

// ---- Text as the program shows it -------------------------------------------------------

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const uint8_t b = uint8_t(utf8[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (uint8_t(utf8[i + k]) & 0x3F);
    out += c;
    i += size_t(n);
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool IsLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == U'µ' ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Latin Extended-A pairs capital/small at even/odd codes, except the ranges that start
  // on an odd code (Ĺ..Ň, Ź..Ž) and İ/ı, ĸ, ŉ.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}
std::u32string Lower(std::u32string_view s) {
  std::u32string out(s);
  for (char32_t& c : out) c = Lower(c);
  return out;
}

// A TEXT argument as the reader sees it: blank runs expanded, emphasis and link marks gone.
std::string ShownText(std::string_view mazovia) {
  std::string s;
  for (size_t k = 0; k < mazovia.size(); ++k) {
    const char c = mazovia[k];
    if (c == '\0') {
      s.append(k + 1 < mazovia.size() ? std::min<size_t>(uint8_t(mazovia[k + 1]), 100) : 0, ' ');
      ++k;
    } else if (c != '~' && c != '`') {
      s += c;
    }
  }
  return mazovia::FromMazovia(s);
}

struct Token {
  std::u32string text;
  size_t begin, end;  // in the line
};

// Words: runs of letters, with a '.' or '-' between two letters kept inside ("p.cz",
// "czarno-biały"); a word with an inner '.' takes the '.' after it too ("p.cz.").
std::vector<Token> Words(std::u32string_view t) {
  std::vector<Token> words;
  for (size_t i = 0; i < t.size();) {
    if (!IsLetter(t[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    bool dot = false;
    while (j < t.size()) {
      if (IsLetter(t[j])) {
        ++j;
      } else if ((t[j] == '.' || t[j] == '-') && j + 1 < t.size() && IsLetter(t[j + 1])) {
        dot |= t[j] == '.';
        ++j;
      } else {
        break;
      }
    }
    if (dot && j < t.size() && t[j] == '.') ++j;
    words.push_back({std::u32string(t.substr(i, j - i)), i, j});
    i = j;
  }
  return words;
}

// ---- The word list, the glossary and the dictionary -------------------------------------

struct WordList {
  std::set<std::string> exact, lower;
  std::vector<std::pair<std::string, std::string>> like;  // a word inflected as a model word

  void Load(const fs::path& dir) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
      if (it->path().extension() != ".txt") continue;
      std::string text;
      if (!ReadTextFile(it->path().string(), text)) continue;
      for (std::string_view l : SplitLines(text)) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        if (l.empty() || l[0] == '#') continue;
        if (const size_t at = l.find(" like "); at != std::string_view::npos) {
          std::string_view model = l.substr(at + 6);
          while (!model.empty() && model.front() == ' ') model.remove_prefix(1);
          like.emplace_back(std::string(l.substr(0, at)), std::string(model));
          continue;
        }
        const std::u32string w = Decode(l);
        (Lower(w) == w ? lower : exact).insert(std::string(l));
      }
    }
  }
  bool Has(std::u32string_view w) const {
    return exact.count(Encode(w)) || lower.count(Encode(Lower(w)));
  }
};

struct Variant {
  std::vector<std::u32string> words;  // lower case; the last may end in '*' (a stem)
  std::string phrase;                 // as the glossary writes it
  std::string term;
};

std::vector<Variant> LoadGlossary(const fs::path& file) {
  std::vector<Variant> out;
  std::string text;
  if (!ReadTextFile(file.string(), text)) return out;
  for (std::string_view l : SplitLines(text)) {
    if (l.empty() || l[0] != '|') continue;
    std::vector<std::string> cells;
    for (size_t at = 1; at < l.size();) {
      size_t bar = l.find('|', at);
      if (bar == std::string_view::npos) bar = l.size();
      std::string_view cell = l.substr(at, bar - at);
      while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
      while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
      cells.emplace_back(cell);
      at = bar + 1;
    }
    if (cells.size() < 3 || cells[0] == "term" || cells[0].rfind("---", 0) == 0) continue;
    std::string_view rejected = cells[2];
    while (!rejected.empty()) {
      const size_t comma = rejected.find(',');
      std::string_view v = rejected.substr(0, comma);
      while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
      while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
      if (!v.empty()) {
        Variant var{{}, std::string(v), cells[0]};
        for (const Token& w : Words(Lower(Decode(v)))) var.words.push_back(w.text);
        if (v.back() == '*' && !var.words.empty()) var.words.back() += U'*';
        if (!var.words.empty()) out.push_back(std::move(var));
      }
      if (comma == std::string_view::npos) break;
      rejected.remove_prefix(comma + 1);
    }
  }
  return out;
}

// Debian's Polish dictionary (hunspell-pl), in its own 8-bit encoding.
class Dictionary {
 public:
  Dictionary() {
    const char* dir = std::getenv("TVT_HUNSPELL_DIR");
    const std::string base = std::string(dir && *dir ? dir : "/usr/share/hunspell") + "/pl_PL";
    std::error_code ec;
    if (!fs::exists(base + ".aff", ec) || !fs::exists(base + ".dic", ec)) return;
    handle_ = Hunspell_create((base + ".aff").c_str(), (base + ".dic").c_str());
    if (!handle_) return;
    convert_ = iconv_open(Hunspell_get_dic_encoding(handle_), "UTF-8");
  }
  ~Dictionary() {
    if (convert_ != iconv_t(-1)) iconv_close(convert_);
    if (handle_) Hunspell_destroy(handle_);
  }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  bool Ready() const { return handle_ && convert_ != iconv_t(-1); }

  // Adds `word` with the endings of `model`, a word of the dictionary ("półobraz like
  // obraz" makes półobrazu, półobrazy, … words too). False when either cannot be added.
  bool AddLike(const std::string& word, const std::string& model) {
    std::string w, m;
    if (!Ready() || !ToDictionary(word, w) || !ToDictionary(model, m)) return false;
    if (!added_.insert(w + " " + m).second) return true;
    if (Hunspell_spell(handle_, m.c_str()) == 0) return false;
    Hunspell_add_with_affix(handle_, w.c_str(), m.c_str());
    cache_.clear();
    return true;
  }

  // A word that cannot be written in the dictionary's encoding (µ, Greek) is no word of it.
  bool Knows(const std::string& utf8) {
    if (auto it = cache_.find(utf8); it != cache_.end()) return it->second;
    std::string word;
    const bool known = ToDictionary(utf8, word) && Hunspell_spell(handle_, word.c_str()) != 0;
    cache_.emplace(utf8, known);
    return known;
  }

 private:
  bool ToDictionary(const std::string& utf8, std::string& out) {
    std::string in = utf8;
    out.assign(utf8.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = in.size(), room = out.size() - 1;
    iconv(convert_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(convert_, &src, &left, &dst, &room) == size_t(-1) || left != 0) return false;
    out.resize(size_t(dst - out.data()));
    return true;
  }

  Hunhandle* handle_ = nullptr;
  iconv_t convert_ = iconv_t(-1);
  std::unordered_map<std::string, bool> cache_;
  std::set<std::string> added_;
};

// ---- The checks ----------------------------------------------------------------------

struct Sink {
  std::vector<StyleFinding>& out;
  void Add(const std::string& file, int line, const char* rule, std::string message, bool strict) {
    const std::string r = rule;
    const bool warningOnly = r == "choices" || r == "size" || r == "keywords";
    out.push_back({file, line, r, std::move(message), strict && !warningOnly});
  }
};

struct TextChecker {
  const WordList& words;
  const std::vector<Variant>& glossary;
  Dictionary& dictionary;
  Sink& sink;

  bool Known(std::u32string_view w, bool dotAfter) {
    if (words.Has(w)) return true;
    std::u32string dotted = std::u32string(w) + U".";
    if (dotAfter && words.Has(dotted)) return true;
    if (dictionary.Knows(Encode(w)) || (dotAfter && dictionary.Knows(Encode(dotted)))) return true;
    if (!w.empty() && w.back() == '.') return Known(w.substr(0, w.size() - 1), true);
    if (w.find('-') != std::u32string_view::npos) {
      size_t from = 0;
      for (size_t k = 0; k <= w.size(); ++k)
        if (k == w.size() || w[k] == '-') {
          if (k - from >= 2 && !Known(w.substr(from, k - from), false)) return false;
          from = k + 1;
        }
      return true;
    }
    return false;
  }

  void Check(const std::string& file, int line, std::string_view utf8, bool strict) {
    const std::u32string t = Decode(utf8);
    const std::vector<Token> ws = Words(t);
    auto add = [&](const char* rule, std::string m) { sink.Add(file, line, rule, std::move(m), strict); };
    auto after = [&](const Token& w) { return w.end < t.size() ? t[w.end] : U'\0'; };
    auto digitBefore = [&](const Token& w) {
      size_t k = w.begin;
      while (k > 0 && t[k - 1] == ' ') --k;
      return k > 0 && IsDigit(t[k - 1]);
    };

    // Stand-ins for symbols the font has.
    struct Symbol { const char* word; bool anyCase; const char* symbol; };
    static constexpr Symbol kWords[] = {
        {"us", false, "µs"},     {"uA", false, "µA"},    {"uV", false, "µV"},
        {"uF", false, "µF"},     {"uH", false, "µH"},    {"pi", true, "π"},
        {"pierw", true, "√"},    {"sqrt", true, "√"},
    };
    for (const Token& w : ws) {
      const std::string word = Encode(w.text), lower = Encode(Lower(w.text));
      for (const Symbol& s : kWords)
        if (s.anyCase ? lower == s.word : word == s.word)
          add("symbols", "'" + word + "' stands in for a symbol the font has: write " + s.symbol);
      if (lower.rfind("ohm", 0) == 0 || lower == "kohm" || lower == "mohm")
        add("symbols", "'" + word + "' stands in for a symbol the font has: write Ω");
      if (lower == "mikros" && after(w) == '.')
        add("symbols", "'" + word + ".' stands in for a symbol the font has: write µs");
      if (lower == "st" && after(w) == '.' && digitBefore(w))
        add("symbols", "'st.' after a number stands in for a symbol the font has: write °");
    }
    struct Pair { std::u32string_view text; const char* symbol; };
    static constexpr Pair kPairs[] = {{U"+-", "±"}, {U">=", "≥"}, {U"<=", "≤"}, {U"^2", "²"}};
    for (const Pair& p : kPairs)
      if (t.find(p.text) != std::u32string::npos)
        add("symbols", "'" + Encode(p.text) + "' stands in for a symbol the font has: write " + p.symbol);

    // Variants the glossary rejects.
    std::vector<std::u32string> lower;
    for (const Token& w : ws) lower.push_back(Lower(w.text));
    // At each word the longest variant that starts there; the words it covers are done.
    auto matches = [&](const Variant& v, size_t s) {
      if (s + v.words.size() > lower.size()) return false;
      for (size_t k = 0; k < v.words.size(); ++k) {
        const std::u32string& want = v.words[k];
        const std::u32string& have = lower[s + k];
        const bool stem = !want.empty() && want.back() == U'*';
        if (stem ? have.compare(0, want.size() - 1, want, 0, want.size() - 1) != 0 : have != want)
          return false;
      }
      return true;
    };
    std::set<const Variant*> named;  // each variant once a line
    for (size_t s = 0; s < lower.size();) {
      const Variant* best = nullptr;
      for (const Variant& v : glossary)
        if (matches(v, s) && (!best || v.words.size() > best->words.size())) best = &v;
      if (!best) {
        ++s;
        continue;
      }
      if (named.insert(best).second)
        add("terms", "'" + best->phrase + "' is not the course's term: write " + best->term +
                         " (content/TERMS.md)");
      s += best->words.size();
    }

    // Spelling, each word once a line.
    std::set<std::u32string> reported;
    if (!dictionary.Ready()) return;
    for (const Token& w : ws) {
      if (w.text.size() < 2 || Known(w.text, after(w) == '.')) continue;
      if (reported.insert(w.text).second)
        add("spelling", "'" + Encode(w.text) + "' is in neither the Polish dictionary nor "
                        "content/words (a misspelling, or a word to add to the list)");
    }
  }
};

bool EndsWithLower(const fs::path& p, std::string_view ext) {
  std::string e = p.extension().string();
  for (char& c : e) c = char(std::tolower(uint8_t(c)));
  return e == ext;
}

std::string UpperName(const fs::path& p, std::string_view ext) {
  std::string s = p.stem().string();
  for (char& c : s) c = char(std::toupper(uint8_t(c)));
  return s + std::string(ext);
}

std::string Upper(std::string_view mazovia) {
  std::string u(mazovia);
  for (char& c : u) c = char(mazovia::UpperCase(uint8_t(c)));
  return u;
}

struct Picture {
  std::string file;
  struct Area {
    int line;
    std::array<std::string, 4> balloon;  // Mazovia
  };
  std::vector<Area> areas;
  bool strict = false;
};

struct HelpText {
  std::string file;
  HelpSourcePage page;
  bool strict = false;
};

struct Script {
  std::string file;
  bool test = false, strict = false;
  ScriptFile compiled;
};

int Number(std::string_view s) {
  if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::atoi(std::string(s).c_str());
}

bool IsLabel(const std::string& l) { return !l.empty() && uint8_t(l[0]) == engine::LabelMark; }

// Right answers over the positions, the number of answers, the pictures of a test.
void CheckTest(const Script& s, Sink& sink) {
  struct Question { int label; int answers = 0; int correct = 0; bool picture = false; };
  std::vector<Question> questions;
  const ScriptFile& f = s.compiled;
  for (size_t i = 0; i < f.lines.size(); ++i) {
    const std::string& l = f.lines[i];
    const int line = i < f.sourceLines.size() ? f.sourceLines[i] : 0;
    if (IsLabel(l)) {
      questions.push_back({line});
      continue;
    }
    if (questions.empty() || l.empty()) continue;
    Question& q = questions.back();
    const uint8_t code = uint8_t(l[0]);
    if (code == kAnswer) q.answers = std::max(q.answers, Number(engine::CompactArgument(l)));
    if (code == kCorrectAnswer) q.correct = Number(engine::CompactArgument(l));
    if (code == kPicture) q.picture = true;
  }
  if (questions.empty()) return;
  std::array<int, 5> right{};
  int positions = 0;
  size_t pictures = 0;
  for (const Question& q : questions) {
    positions = std::max(positions, std::clamp(q.answers, 0, 4));
    if (q.correct >= 1 && q.correct <= 4) ++right[size_t(q.correct)];
    pictures += q.picture;
    if (q.answers >= 2 && q.answers < 3)
      sink.Add(s.file, q.label, "choices",
               "the question has " + std::to_string(q.answers) +
                   " answers; give it 3 or 4 that a student could believe", s.strict);
  }
  const int n = int(questions.size());
  const int most = (n + 2) / 3;
  std::string spread;
  bool bad = false;
  for (int p = 1; p <= positions; ++p) {
    spread += (p > 1 ? ", " : "") + std::to_string(p) + ": " + std::to_string(right[size_t(p)]);
    bad |= right[size_t(p)] > most || right[size_t(p)] == 0;
  }
  if (bad)
    sink.Add(s.file, 0, "answers",
             "right answers by position " + spread + " — in " + std::to_string(n) +
                 " questions no position may hold more than " + std::to_string(most) +
                 ", and every position must be used",
             s.strict);
  if (questions.size() < kTestQuestions || pictures < kTestPictures)
    sink.Add(s.file, 0, "size",
             std::to_string(questions.size()) + " questions, " + std::to_string(pictures) +
                 " with a picture; a topic's test has at least 20, at least 5 with a picture",
             s.strict);
}

// A help link that takes part of a longer number or word ("5 MHz" inside "6,5 MHz").
void CheckFragments(const Script& s, size_t i, const std::string& marked, Sink& sink) {
  auto alnum = [](char c) { return std::isalnum(uint8_t(c)) || uint8_t(c) >= 0x80; };
  const int line = i < s.compiled.sourceLines.size() ? s.compiled.sourceLines[i] : 0;
  size_t open = std::string::npos;
  for (size_t k = 0; k < marked.size(); ++k) {
    if (marked[k] != char(help::LinkMark)) continue;
    if (open == std::string::npos) {
      open = k;
      continue;
    }
    const bool before = open >= 2 && (marked[open - 1] == ',' || marked[open - 1] == '.') &&
                        alnum(marked[open - 2]) && marked[open - 2] != '~';
    const bool after = k + 2 < marked.size() && (marked[k + 1] == ',' || marked[k + 1] == '.') &&
                       alnum(marked[k + 2]);
    if (before || after) {
      const std::string text = marked.substr(open + 1, k - open - 1);
      // The whole blank-delimited word the link cuts into.
      size_t from = open, to = k + 1;
      while (from > 0 && marked[from - 1] != ' ' && marked[from - 1] != '\0') --from;
      while (to < marked.size() && marked[to] != ' ' && marked[to] != '\0') ++to;
      std::string whole = marked.substr(from, to - from);
      std::erase(whole, char(help::LinkMark));
      sink.Add(s.file, line, "fragment",
               "the help link '" + ShownText(text) + "' takes part of '" + ShownText(whole) +
                   "': its keyword is a fragment of a longer number or word",
               s.strict);
    }
    open = std::string::npos;
  }
}

// A text asking for a left press on parts of the picture whose hot areas lead nowhere.
void CheckJumps(const Script& s, const std::map<std::string, Picture>& pictures, Sink& sink) {
  const ScriptFile& f = s.compiled;
  // "lewy"/"lewym"/"lewego" near a word of pressing: "lewym przyciskiem", "prawy przycisk
  // na bloku - opis; lewy na pułapce …".
  static const std::set<std::u32string> kTrigger = {U"lewy", U"lewym", U"lewego"};
  auto pressing = [](const std::u32string& w) {
    return w.rfind(U"przycisk", 0) == 0 || w.rfind(U"klik", 0) == 0 || w.rfind(U"naciś", 0) == 0;
  };
  static const std::set<std::u32string> kStop = {U"by", U"aby", U"żeby", U"przejście",
                                                 U"przejść", U"prowadzi", U"otwiera", U"zobaczyć"};
  static const std::set<std::u32string> kSkip = {U"przycisk", U"przyciskiem", U"myszy",
                                                 U"myszką", U"kliknij", U"naciśnij", U"wskaż"};
  size_t i = 0;
  while (i < f.lines.size()) {
    // One page: its last picture, its jumps, its text.
    size_t end = i + 1;
    while (end < f.lines.size() && !IsLabel(f.lines[end])) ++end;
    const Picture* picture = nullptr;
    std::map<int, int> jumps;
    bool jumpsKnown = true;
    std::u32string text;
    std::vector<std::pair<size_t, int>> lineAt;  // text offset -> source line
    for (size_t k = i; k < end; ++k) {
      const std::string& l = f.lines[k];
      if (l.empty() || IsLabel(l)) continue;
      const uint8_t code = uint8_t(l[0]);
      if (code == kPicture) {
        auto it = pictures.find(Upper(engine::CompactArgument(l)));
        picture = it == pictures.end() ? nullptr : &it->second;
        jumps.clear();
      } else if (code == kSetVariable) {
        const std::string a = engine::CompactArgument(l);
        const size_t eq = a.find('=');
        const int area = eq == std::string::npos ? -1 : Number(a.substr(0, eq));
        if (area < 0) jumpsKnown = false;
        else jumps[area] = Number(a.substr(eq + 1));
      } else if (code == kText) {
        lineAt.push_back({text.size(), k < f.sourceLines.size() ? f.sourceLines[k] : 0});
        text += Lower(Decode(ShownText(engine::ArgumentText(l)))) + U" ";
      }
    }
    if (picture && jumpsKnown && !picture->areas.empty()) {
      const std::vector<Token> ws = Words(text);
      for (size_t w = 0; w < ws.size(); ++w) {
        if (!kTrigger.count(ws[w].text)) continue;
        bool press = false;
        for (size_t v = w >= 6 ? w - 6 : 0; v < std::min(ws.size(), w + 3); ++v)
          press |= pressing(ws[v].text);
        if (!press) continue;
        int line = 0;
        for (const auto& [at, l] : lineAt)
          if (at <= ws[w].begin) line = l;
        std::vector<std::pair<std::string, int>> nowhere;  // word, area
        for (size_t v = w + 1; v < ws.size(); ++v) {
          const std::u32string between = text.substr(ws[v - 1].end, ws[v].begin - ws[v - 1].end);
          if (between.find_first_of(U"-–.;:(") != std::u32string::npos || kStop.count(ws[v].text))
            break;
          if (ws[v].text.size() < kStem || kSkip.count(ws[v].text)) continue;
          const std::u32string stem = ws[v].text.substr(0, kStem);
          bool leads = false;
          int named = 0;
          for (size_t a = 0; a < picture->areas.size(); ++a) {
            const std::vector<Token> title = Words(Lower(Decode(mazovia::FromMazovia(picture->areas[a].balloon[0]))));
            if (title.empty() || title[0].text.compare(0, kStem, stem) != 0) continue;
            const int n = int(a) + 1;
            if (jumps.count(n) && jumps[n] > 0) leads = true;
            else if (!named) named = n;
          }
          if (!leads && named) nowhere.push_back({Encode(ws[v].text), named});
        }
        for (const auto& [word, area] : nowhere)
          sink.Add(s.file, line, "jump",
                   "the text asks for a left press on '" + word + "', but hot area " +
                       std::to_string(area) + " (\"" +
                       mazovia::FromMazovia(picture->areas[size_t(area - 1)].balloon[0]) +
                       "\") leads nowhere: give it SET_VARIABLE " + std::to_string(area) + "=PAGE",
                   s.strict);
        if (jumps.empty())
          sink.Add(s.file, line, "jump",
                   "the text asks for a left press, but no hot area of the page leads anywhere",
                   s.strict);
        break;
      }
    }
    i = end;
  }
}

}  // namespace

bool IsStrictSource(std::string_view source) {
  for (std::string_view l : SplitLines(source)) {
    size_t k = l.find_first_not_of(" \t");
    if (k == std::string_view::npos) continue;
    if (l[k] != '#') continue;
    l.remove_prefix(k + 1);
    while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
    while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
    if (l == "style: strict") return true;
  }
  return false;
}

std::vector<StyleFinding> CheckCourseStyle(const std::vector<fs::path>& files, const fs::path& root) {
  std::vector<StyleFinding> findings;
  Sink sink{findings};
  WordList words;
  std::vector<Variant> glossary;
  if (!root.empty()) {
    words.Load(root / "words");
    glossary = LoadGlossary(root / "TERMS.md");
  }
  // One dictionary a process: loading it takes a fifth of a second.
  static Dictionary dictionary;
  if (!dictionary.Ready())
    sink.Add(root.string(), 0, "spelling",
             "spelling not checked: Debian's Polish dictionary (hunspell-pl) is not installed", false);
  for (const auto& [word, model] : words.like)
    if (dictionary.Ready() && !dictionary.AddLike(word, model))
      sink.Add((root / "words").string(), 0, "spelling",
               "'" + word + " like " + model + "': the model is not a word of the dictionary", false);
  TextChecker text{words, glossary, dictionary, sink};

  // Pictures with their balloons, help pages, scripts.
  std::map<std::string, Picture> pictures;
  std::vector<HelpText> help;
  help::HelpIndex index;
  std::vector<Script> scripts;
  std::vector<fs::path> helpFiles;
  for (const fs::path& p : files)
    if (EndsWithLower(p, ".hyps") && UpperName(p, "") == "TV") helpFiles.push_back(p);
  if (helpFiles.empty() && !root.empty() && fs::exists(root / "help" / "TV.hyps"))
    helpFiles.push_back(root / "help" / "TV.hyps");
  for (const fs::path& p : helpFiles) {
    std::string source;
    Diag quiet(p.string());
    HelpSource h;
    if (!ReadTextFile(p.string(), source) || !CompileHelpSource(source, quiet, h)) continue;
    for (HelpSourcePage& page : h.pages) {
      for (const std::string& k : page.keywords)
        index.entries.push_back({k, int32_t(help.size())});
      help.push_back({p.string(), std::move(page)});
    }
  }
  index.count = uint16_t(std::min<size_t>(index.entries.size(), help::MaxHelpEntries));
  index.entries.resize(index.count);

  for (const fs::path& p : files) {
    std::string source;
    if (!ReadTextFile(p.string(), source)) continue;
    if (EndsWithLower(p, ".cgvs")) {
      Picture pic{p.string(), {}, false};
      const std::vector<std::string_view> lines = SplitLines(source);
      for (size_t k = 0; k < lines.size(); ++k) {
        const size_t first = lines[k].find_first_not_of(" \t");
        if (first == std::string_view::npos || lines[k].substr(first, 8) != "hotarea ") continue;
        Diag quiet(p.string());
        CgvPicture one;
        if (CompileCgvSource(lines[k], quiet, one) && one.areas.size() == 1)
          pic.areas.push_back({int(k + 1), one.areas[0].lines});
      }
      pictures[UpperName(p, ".CGV")] = std::move(pic);
    } else if (EndsWithLower(p, ".dats") || EndsWithLower(p, ".tsts")) {
      Script s{p.string(), EndsWithLower(p, ".tsts"), IsStrictSource(source), {}};
      Diag quiet(p.string());
      if (CompileScriptSource(source, quiet, s.compiled)) scripts.push_back(std::move(s));
    }
  }

  std::vector<bool> linked(index.entries.size(), false);
  for (const Script& s : scripts) {
    const ScriptFile& f = s.compiled;
    for (size_t i = 0; i < f.lines.size(); ++i) {
      const std::string& l = f.lines[i];
      if (l.empty() || IsLabel(l)) continue;
      const uint8_t code = uint8_t(l[0]);
      const int line = i < f.sourceLines.size() ? f.sourceLines[i] : 0;
      if (code == kText || code == kPlainText)
        text.Check(s.file, line, ShownText(engine::ArgumentText(l)), s.strict);
      if (code == kPicture && s.strict)
        if (auto it = pictures.find(Upper(engine::CompactArgument(l))); it != pictures.end())
          it->second.strict = true;
      if (code == kText && !s.test && index.count > 0) {
        std::string marked(engine::ArgumentText(l));
        for (const help::MarkedLink& m : help::MarkLinks(index, marked)) {
          linked[m.entry] = true;
          if (s.strict) help[size_t(index.entries[m.entry].pageOffset)].strict = true;
        }
        CheckFragments(s, i, marked, sink);
      }
    }
    if (s.test) CheckTest(s, sink);
    else CheckJumps(s, pictures, sink);
  }
  // The index holds at most 500 keywords: those that no lesson line links to are the first
  // to go (only when the lessons of the tree were linted with it).
  bool anyLesson = false;
  for (const Script& s : scripts) anyLesson |= !s.test;
  for (size_t e = 0; anyLesson && e < index.entries.size(); ++e)
    if (!linked[e]) {
      const HelpText& h = help[size_t(index.entries[e].pageOffset)];
      sink.Add(h.file, h.page.sourceLine, "keywords",
               "the keyword '" + mazovia::FromMazovia(index.entries[e].keyword) +
                   "' is linked from no lesson line (the index holds at most 500 keywords, " +
                   std::to_string(index.entries.size()) + " now)",
               false);
    }
  for (const auto& [name, pic] : pictures)
    for (const Picture::Area& a : pic.areas)
      for (const std::string& b : a.balloon)
        if (!b.empty()) text.Check(pic.file, a.line, mazovia::FromMazovia(b), pic.strict);
  for (const HelpText& h : help)
    for (size_t k = 0; k < h.page.lines.size(); ++k) {
      const int line = k < h.page.lineNumbers.size() ? h.page.lineNumbers[k] : h.page.sourceLine;
      text.Check(h.file, line, ShownText(h.page.lines[k]), h.strict);
    }
  return findings;
}

}  // namespace tvtool

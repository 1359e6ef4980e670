#include "textconv/textfile.h"

#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace textconv {

TextState text;

void ResetTextState() { text = TextState{}; }

// ---- LineScanner -----------------------------------------------------------------------

namespace {
constexpr uint8_t kCr = 13;
constexpr uint8_t kLf = 10;
constexpr uint8_t kCtrlZ = 26;
}  // namespace

bool LineScanner::Emit() {
  bool more = sink_(ctx_, line_);
  line_.clear();
  open_ = false;
  if (!more) stopped_ = true;
  return more;
}

bool LineScanner::Feed(std::span<const uint8_t> bytes) {
  if (ended_ || stopped_) return false;
  const uint8_t* p = bytes.data();
  const uint8_t* end = p + bytes.size();
  while (p < end) {
    if (afterCr_) {
      afterCr_ = false;
      if (*p == kLf) {
        ++p;
        continue;
      }
    }
    // The bytes up to the next CR or Ctrl-Z belong to the current line.
    const uint8_t* q = p;
    while (q < end && *q != kCr && *q != kCtrlZ) ++q;
    if (q > p) {
      open_ = true;
      size_t room = kMaxLineBytes - line_.size();
      size_t take = std::min(room, static_cast<size_t>(q - p));
      line_.append(reinterpret_cast<const char*>(p), take);
    }
    p = q;
    if (p == end) break;
    if (*p == kCtrlZ) {
      ended_ = true;
      return false;
    }
    ++p;  // the CR
    afterCr_ = true;
    if (!Emit()) return false;
  }
  return true;
}

void LineScanner::Finish() {
  if (open_ && !stopped_) Emit();
}

// ---- loading -------------------------------------------------------------------------

namespace {

struct LoadContext {
  TextState* st;
  uint64_t free;
};

// Before a line is stored: memory first, then the count, so that when both limits meet
// the reason is the memory.
bool StoreLine(void* ctx, std::string_view line) {
  auto* c = static_cast<LoadContext*>(ctx);
  TextState& st = *c->st;
  if (c->free <= kMemoryReserve) {
    st.TruncationReason = kMemoryShort;
    return false;
  }
  if (st.LineCount >= kMaxLines) {
    st.TruncationReason = kTooManyLines;
    return false;
  }
  st.LineStore.emplace_back(line);
  ++st.LineCount;
  // A line's block is just large enough for its bytes; an empty line takes none.
  c->free -= std::min<uint64_t>(c->free, line.size());
  return true;
}

void StartLoad(TextState& st) {
  FreeLines(st);
  st.TruncationReason = kLoadedWhole;
}

}  // namespace

void LoadLines(std::span<const uint8_t> bytes, uint64_t largestFree, TextState& st) {
  StartLoad(st);
  LoadContext ctx{&st, largestFree};
  LineScanner scan(StoreLine, &ctx);
  scan.Feed(bytes);
  scan.Finish();
}

void LoadTextFileWithMemory(TextState& st, uint64_t largestFree) {
  st.FileLoaded = true;
  StartLoad(st);
  int fd = OpenDosPath(st.FileName);
  if (fd < 0) {
    st.FileLoaded = false;
    return;
  }
  LoadContext ctx{&st, largestFree};
  LineScanner scan(StoreLine, &ctx);
  static constexpr size_t kChunk = 64 * 1024;
  std::vector<uint8_t> buf(kChunk);
  for (;;) {
    ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end, or a read error: the lines read so far stay
    if (!scan.Feed(std::span<const uint8_t>(buf.data(), static_cast<size_t>(n)))) break;
  }
  scan.Finish();
  ::close(fd);
}

void FreeLines(TextState& st) {
  st.LineStore.clear();
  st.LineStore.shrink_to_fit();
  st.LineCount = 0;
}

// ---- display -------------------------------------------------------------------------

std::string ExpandTabs(std::string_view line, int width) {
  width = std::clamp(width, 0, kMaxLineBytes);
  std::string out;
  out.reserve(kMaxLineBytes);
  for (char c : line) {
    if (out.size() >= static_cast<size_t>(kMaxLineBytes)) break;
    if (c == '\t')
      out.append(static_cast<size_t>(width), ' ');
    else
      out.push_back(c);
  }
  if (out.size() > static_cast<size_t>(kMaxLineBytes)) out.resize(kMaxLineBytes);
  return out;
}

std::string RowText(const TextState& st, int i, int dx, int width) {
  if (i < 0 || i >= st.LineCount || i >= static_cast<int>(st.LineStore.size())) return {};
  const std::string& line = st.LineStore[static_cast<size_t>(i)];
  if (line.empty()) return {};
  std::string shown = st.TabExpansion ? ExpandTabs(line, st.TabWidth) : line;
  dx = std::max(dx, 0);
  int stop = std::min({dx + std::max(width, 0), kViewColumns, static_cast<int>(shown.size())});
  if (dx >= stop) return {};
  return ConvertText(std::string_view(shown).substr(static_cast<size_t>(dx),
                                                    static_cast<size_t>(stop - dx)),
                     st.FileStandard, st.ScreenStandard);
}

int TabChoiceOf(const TextState& st) {
  if (!st.TabExpansion) return 0;
  return std::clamp(static_cast<int>(st.TabWidth) - 1, 1, 7);
}

void ApplyTabChoice(TextState& st, int choice) {
  if (choice < 0 || choice > 7) return;
  st.TabExpansion = choice != 0;
  if (choice != 0) st.TabWidth = static_cast<uint8_t>(choice + 1);
}

// ---- messages --------------------------------------------------------------------------

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string MissingFileMessage(std::string_view fileName) {
  std::string m = "\x03";
  m += kMsgMissingFile;
  m += UpperAscii(fileName);
  return m;
}

std::string_view TruncationMessage(uint8_t reason) {
  switch (reason) {
    case kMemoryShort: return kMsgFileTooBig;
    case kTooManyLines: return kMsgTooManyLines;
    default: return {};
  }
}

// ---- names -----------------------------------------------------------------------------

namespace {
bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string Join(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  std::string p(dir);
  if (p.back() != '/') p += '/';
  p += name;
  return p;
}
}  // namespace

int OpenDosPath(const std::string& path) {
  // The name as given, then without a final "." that ends a name without extension (DOS
  // reads "LIST." as "LIST"); each exactly, then matching a file of any case, like every
  // file look-up of the package ("maz.txt" opens MAZ.TXT).
  std::vector<std::string> names = {path};
  if (path.size() > 1 && path.back() == '.') {
    std::string_view base = std::string_view(path).substr(path.rfind('/') + 1);
    if (base.find('.') == base.size() - 1 && base.size() > 1) names.push_back(path.substr(0, path.size() - 1));
  }
  int fd = -1;
  for (const std::string& name : names) {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 || errno != ENOENT) break;
  }
  for (size_t k = 0; fd < 0 && errno == ENOENT && k < names.size(); ++k) {
    if (const std::optional<std::string> found = platform::FindDosFile(names[k]))
      fd = ::open(found->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    else
      errno = ENOENT;
  }
  // Opened without waiting (a FIFO would block the open); only a regular file is a text
  // file: a directory is refused as one, a FIFO or a device (/dev/zero never ends) like a
  // missing file.
  struct stat sb;
  if (fd >= 0 && (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode))) {
    const bool dir = S_ISDIR(sb.st_mode);
    ::close(fd);
    fd = -1;
    errno = dir ? EISDIR : ENOENT;
  }
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> FindNameNoCase(std::string_view dir, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::string exact = Join(dir, name);
  struct stat sb;
  if (::lstat(exact.c_str(), &sb) == 0) return exact;
  std::string d = dir.empty() ? std::string(".") : std::string(dir);
  DIR* h = ::opendir(d.c_str());
  if (!h) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(h)) {
    if (SameNoCase(e->d_name, name)) {
      found = Join(dir, e->d_name);
      break;
    }
  }
  ::closedir(h);
  return found;
}

}  // namespace textconv

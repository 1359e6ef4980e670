// DOS names on a case-sensitive file system: each component of a name is matched against
// the directory's entries without regard to (ASCII) case; an exact match wins, otherwise
// the first matching entry in byte order, so that the choice is repeatable.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace platform {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool IsDir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Join(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

// The entry of `dir` ("" for the current directory) named `name` without regard to case,
// or "" if there is none.
std::string MatchInDir(const std::string& dir, std::string_view name, bool wantDir) {
  auto fits = [&](const std::string& p) { return wantDir ? IsDir(p) : IsFile(p); };
  if (fits(Join(dir, name))) return std::string(name);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string best;
  while (const dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (!SameIgnoringCase(n, name) || !fits(Join(dir, n))) continue;
    if (best.empty() || n < best) best = std::string(n);
  }
  closedir(d);
  return best;
}

}  // namespace

std::optional<std::string> FindDosFile(std::string_view dosName) {
  std::string name(dosName);
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.empty() || name.back() == '/') return std::nullopt;
  std::string path = name[0] == '/' ? "/" : "";
  size_t pos = 0;
  while (pos <= name.size()) {
    size_t slash = name.find('/', pos);
    if (slash == std::string::npos) slash = name.size();
    std::string_view part = std::string_view(name).substr(pos, slash - pos);
    bool last = slash == name.size();
    pos = slash + 1;
    if (part.empty() || (part == "." && !last)) continue;
    if (part == ".." && !last) {
      path = Join(path, "..");
      if (!IsDir(path)) return std::nullopt;
      continue;
    }
    std::string found = MatchInDir(path, part, !last);
    if (found.empty()) return std::nullopt;
    path = Join(path, found);
  }
  return path;
}

bool DosFileExists(std::string_view dosName) { return FindDosFile(dosName).has_value(); }

bool DosFileOpens(std::string_view dosName) {
  const std::optional<std::string> path = FindDosFile(dosName);
  if (!path) return false;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat sb;
  const bool regular = ::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode);
  ::close(fd);
  return regular;
}

bool ReadDosFile(std::string_view dosName, std::vector<uint8_t>& out, size_t limit) {
  out.clear();
  auto path = FindDosFile(dosName);
  if (!path) return false;
  std::FILE* f = std::fopen(path->c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  bool ok = true;
  while (out.size() < limit) {
    size_t want = std::min(sizeof buf, limit - out.size());
    size_t n = std::fread(buf, 1, want, f);
    out.insert(out.end(), buf, buf + n);
    if (n < want) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

std::optional<uint64_t> DosFileSize(std::string_view dosName) {
  const std::optional<std::string> path = FindDosFile(dosName);
  struct stat sb;
  if (!path || ::stat(path->c_str(), &sb) != 0) return std::nullopt;
  return static_cast<uint64_t>(sb.st_size);
}

bool ReadDosFileRange(std::string_view dosName, uint64_t offset, size_t length,
                      std::vector<uint8_t>& out) {
  out.clear();
  const std::optional<std::string> path = FindDosFile(dosName);
  if (!path) return false;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.resize(length);
  size_t got = 0;
  bool ok = true;
  while (got < length) {
    const ssize_t n = ::pread(fd, out.data() + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return ok;
}

bool RenameDosFile(std::string_view dosName, std::string_view newDosName) {
  auto from = FindDosFile(dosName);
  if (!from || newDosName.empty() || newDosName.find('/') != std::string_view::npos ||
      newDosName.find('\\') != std::string_view::npos)
    return false;
  size_t slash = from->rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : from->substr(0, slash + 1);
  std::string to = dir + std::string(newDosName);
  // As on DOS, an existing file of the new name (in any case) is not replaced.
  if (auto taken = FindDosFile(to); taken && *taken != *from) return false;
  return std::rename(from->c_str(), to.c_str()) == 0;
}

}  // namespace platform

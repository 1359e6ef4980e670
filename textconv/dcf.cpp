#include "textconv/dcf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/settings.h"
#include "textconv/textfile.h"

namespace textconv {

StandardCode ParseDcf(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return kNoStandard;
  StandardCode c = bytes.back();
  return IsStandard(c) ? c : kNoStandard;
}

std::string FindDcf(std::string_view pathList) {
  if (auto here = FindNameNoCase("", kDcfName)) return *here;
  size_t pos = 0;
  while (pos <= pathList.size()) {
    size_t colon = pathList.find(':', pos);
    if (colon == std::string_view::npos) colon = pathList.size();
    std::string_view dir = pathList.substr(pos, colon - pos);
    if (auto found = FindNameNoCase(dir, kDcfName)) return *found;
    pos = colon + 1;
  }
  return std::string(kDcfName);
}

StandardCode ReadUiStandardSetting() {
  std::string path = FindDcf(platform::SettingOr("PATH", ""));
  // A FIFO or a device under the name would block the open (or never end): only a regular
  // file counts, and the open itself does not wait.
  struct stat before;
  if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return kNoStandard;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kNoStandard;
  struct stat sb;
  uint8_t last = 0;
  ssize_t n = -1;
  // Only the last byte is read, however large the file is.
  if (::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_size > 0) {
    do n = ::pread(fd, &last, 1, sb.st_size - 1);
    while (n < 0 && errno == EINTR);
  }
  ::close(fd);
  return n == 1 ? ParseDcf(std::span<const uint8_t>(&last, 1)) : kNoStandard;
}

}  // namespace textconv

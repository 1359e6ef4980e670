#include "textconv/convert.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace textconv {
namespace {

size_t BaseStart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Reads until the buffer is full or the file ends; -1 on a read error.
ssize_t ReadFull(int fd, uint8_t* p, size_t n) {
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::read(fd, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return got > 0 ? static_cast<ssize_t>(got) : -1;
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(got);
}

// Writes all n bytes unless the device refuses; returns how many were written.
size_t WriteFull(int fd, const uint8_t* p, size_t n, int& error) {
  size_t put = 0;
  while (put < n) {
    ssize_t w = ::write(fd, p + put, n - put);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error = w < 0 ? errno : ENOSPC;
      break;
    }
    put += static_cast<size_t>(w);
  }
  return put;
}

// A file size limit must end in a short write, not in SIGXFSZ killing the program.
struct IgnoreFileSizeSignal {
  struct sigaction old {};
  IgnoreFileSizeSignal() {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGXFSZ, &sa, &old);
  }
  ~IgnoreFileSizeSignal() { ::sigaction(SIGXFSZ, &old, nullptr); }
};

bool TargetPresent(const std::string& target) {
  size_t b = BaseStart(target);
  std::string_view dir = std::string_view(target).substr(0, b);
  if (dir.size() > 1 && dir.back() == '/') dir.remove_suffix(1);
  return FindNameNoCase(dir, std::string_view(target).substr(b)).has_value();
}

std::string Centred(std::string_view a, std::string_view b) {
  std::string m = "\x03";
  m += a;
  m += b;
  return m;
}

// A number followed by blanks up to `width` characters (a wider number gets none).
void AppendPadded(std::string& out, uint64_t n, size_t width = 5) {
  std::string digits = std::to_string(n);
  out += digits;
  if (digits.size() < width) out.append(width - digits.size(), ' ');
}

bool CountSink(void* ctx, std::string_view line) {
  CountLine(*static_cast<LineStatistics*>(ctx), line.size());
  return true;
}

}  // namespace

std::string OutputName(std::string& fileName, StandardCode target) {
  size_t start = BaseStart(fileName);
  if (fileName.find('.', start) == std::string::npos) fileName += '.';
  size_t dot = fileName.find('.', start);
  std::string out = fileName.substr(0, dot);
  out += '.';
  out += OutputExtension[IsStandard(target) ? target : 0];
  return out;
}

ConvertResult ConvertFileTo(const std::string& source, const std::string& target,
                            StandardCode from, StandardCode to) {
  return ConvertFileTo(FileEnd{source}, FileEnd{target}, Recoder(from, to));
}

ConvertResult ConvertFileTo(const FileEnd& source, const FileEnd& target, const Recoder& rec) {
  ConvertResult r;
  r.outName = target.name;
  if (target.fd < 0 && TargetPresent(target.name)) {
    r.status = ConvertStatus::TargetExists;
    return r;
  }
  int in = source.fd >= 0 ? source.fd : OpenDosPath(source.name);
  if (in < 0) {
    r.status = ConvertStatus::SourceUnreadable;
    r.error = errno;
    return r;
  }
  auto closeSource = [&] {
    if (source.fd < 0) ::close(in);
  };
  int out = target.fd;
  if (out < 0) out = ::open(target.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0) {
    r.status = errno == EEXIST ? ConvertStatus::TargetExists : ConvertStatus::TargetNotCreated;
    r.error = errno;
    closeSource();
    return r;
  }

  IgnoreFileSizeSignal guard;
  // Reserving the target's blocks up front saves the file system work on every write; the
  // size is kept, so a target cut short shows exactly what was written. When the space is
  // not there, the reservation is dropped and the writes find the end of the room.
  struct stat sb;
  off_t reserved = 0;
  if (target.fd < 0 && ::fstat(in, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_size > 0) {
    if (::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, sb.st_size) == 0)
      reserved = sb.st_size;
    else
      (void)::ftruncate(out, 0);
  }
  // A block may end before a UTF-8 sequence or a CR that it does not hold whole: those
  // bytes are carried to the front of the next block.
  std::unique_ptr<uint8_t[]> buf(new uint8_t[kConvertBlock]);
  std::unique_ptr<uint8_t[]> converted(new uint8_t[Recoder::OutputBound(kConvertBlock)]);
  std::unique_ptr<uint8_t[]> work(new uint8_t[2 * kConvertBlock + 16]);
  size_t carried = std::min(source.preread.size(), kConvertBlock);
  if (carried) std::memcpy(buf.get(), source.preread.data(), carried);  // data() may be null
  r.status = ConvertStatus::Converted;
  for (;;) {
    ssize_t n = ReadFull(in, buf.get() + carried, kConvertBlock - carried);
    if (n < 0) {
      r.status = ConvertStatus::SourceUnreadable;
      r.error = errno;
      break;
    }
    size_t have = carried + static_cast<size_t>(n);
    bool last = have < kConvertBlock;
    size_t cut = last ? have : rec.SafeCut(buf.get(), have);
    size_t length = 0;
    const uint8_t* p =
        rec.Convert(buf.get(), cut, converted.get(), work.get(), length, &r.unmapped);
    size_t w = WriteFull(out, p, length, r.error);
    r.bytesWritten += w;
    if (w != length) {
      r.status = ConvertStatus::DiskFull;
      break;
    }
    carried = have - cut;
    std::memmove(buf.get(), buf.get() + cut, carried);
    if (last) break;
  }
  closeSource();
  if (static_cast<uint64_t>(reserved) > r.bytesWritten)
    (void)::ftruncate(out, static_cast<off_t>(r.bytesWritten));  // the unused reservation
  if (target.fd < 0 && ::close(out) != 0 && r.status == ConvertStatus::Converted) {
    r.status = ConvertStatus::DiskFull;
    r.error = errno;
  }
  return r;
}

ConvertResult ConvertLoadedFile(TextState& st) {
  if (!st.FileLoaded) return ConvertResult{};
  std::string outName = OutputName(st.FileName, st.ScreenStandard);
  return ConvertFileTo(st.FileName, outName, st.FileStandard, st.ScreenStandard);
}

// ---- statistics ------------------------------------------------------------------------

void CountLine(LineStatistics& s, size_t length) {
  int len = static_cast<int>(std::min<size_t>(length, kMaxLineBytes));
  ++s.lines;
  s.minLength = std::min(s.minLength, len);
  s.maxLength = std::max(s.maxLength, len);
}

LineStatistics CountLines(std::span<const uint8_t> bytes) {
  LineStatistics s;
  LineScanner scan(CountSink, &s);
  scan.Feed(bytes);
  scan.Finish();
  return s;
}

StatisticsResult ReadStatistics(const TextState& st) {
  StatisticsResult r;
  if (!st.FileLoaded) return r;
  int fd = OpenDosPath(st.FileName);
  if (fd < 0) {
    r.status = StatisticsStatus::SourceUnreadable;
    r.error = errno;
    return r;
  }
  r.status = StatisticsStatus::Done;
  LineScanner scan(CountSink, &r.stats);
  std::unique_ptr<uint8_t[]> buf(new uint8_t[kConvertBlock]);
  for (;;) {
    ssize_t n = ::read(fd, buf.get(), kConvertBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (!scan.Feed(std::span<const uint8_t>(buf.get(), static_cast<size_t>(n)))) break;
  }
  scan.Finish();
  ::close(fd);
  return r;
}

std::string StatisticsText(const LineStatistics& s, int lineCount) {
  // The four centred lines keep one length: every number is padded to the widest of them,
  // five characters at least (the line count of a large file has more digits).
  const uint64_t values[4] = {s.lines, static_cast<uint64_t>(std::max(lineCount, 0)),
                              static_cast<uint64_t>(s.minLength), static_cast<uint64_t>(s.maxLength)};
  size_t width = 5;
  for (uint64_t v : values) width = std::max(width, std::to_string(v).size());
  const std::string_view labels[4] = {kStatLinesInFile, kStatLinesLoaded, kStatMinLength, kStatMaxLength};
  std::string t;
  for (size_t k = 0; k < 4; ++k) {
    t += "\r\x03";
    t += labels[k];
    AppendPadded(t, values[k], width);
  }
  return t;
}

// ---- messages --------------------------------------------------------------------------

std::string TargetExistsMessage(std::string_view outName) {
  std::string_view base = outName.substr(BaseStart(outName));
  size_t dot = base.find('.');
  std::string_view name = base.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : base.substr(dot);
  std::string_view gap = " ";
  if (name.size() == 8) gap = name = ext = {};
  std::string m(kMsgTargetIs);
  m += gap;
  m += name;
  m += ext;
  m += kMsgExists;
  m += "\r\n";
  m += kMsgAborted;
  return m;
}

std::vector<Notice> ConvertNotices(const ConvertResult& r, std::string_view fileName) {
  std::vector<Notice> v;
  std::string converted = Centred(kMsgConverted, UpperAscii(r.outName));
  switch (r.status) {
    case ConvertStatus::NotLoaded:
      v.push_back({NoticeKind::Information, false, Centred(kMsgNothingToConvert, "")});
      break;
    case ConvertStatus::TargetExists:
      v.push_back({NoticeKind::Information, true, TargetExistsMessage(r.outName)});
      break;
    case ConvertStatus::DiskFull: {
      std::string m(kMsgDiskFull);
      m += "\r\n";
      m += kMsgIncomplete;
      v.push_back({NoticeKind::Warning, true, m});
      v.push_back({NoticeKind::Warning, false, converted});
      break;
    }
    case ConvertStatus::Converted:
      v.push_back({NoticeKind::Warning, false, converted});
      break;
    case ConvertStatus::TargetNotCreated:
      v.push_back({NoticeKind::Error, false, Centred(kMsgCannotCreate, UpperAscii(r.outName))});
      break;
    case ConvertStatus::SourceUnreadable:
      v.push_back({NoticeKind::Error, false, Centred(kMsgCannotRead, UpperAscii(fileName))});
      break;
  }
  return v;
}

Notice StatisticsNotice(const StatisticsResult& r, std::string_view fileName) {
  if (r.status == StatisticsStatus::SourceUnreadable)
    return {NoticeKind::Error, false, Centred(kMsgCannotRead, UpperAscii(fileName))};
  return {NoticeKind::Information, false, Centred(kMsgNotLoaded, "")};
}

}  // namespace textconv

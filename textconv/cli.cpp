#include "textconv/cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/mazovia.h"
#include "textconv/convert.h"
#include "textconv/detect.h"
#include "textconv/recode.h"

namespace textconv {
namespace {

namespace fs = std::filesystem;

// TVT_VERSION: the package's version, project() in the top CMakeLists.txt.
constexpr std::string_view kVersion = "TEKSLAD " TVT_VERSION;

constexpr std::string_view kHelp =
    "Użycie: TEKSLAD [PLIK]\n"
    "        TEKSLAD --detect PLIK...\n"
    "        TEKSLAD --convert Z NA ŹRÓDŁO... [-o CEL | -d KATALOG] [--line-ends keep|crlf|lf]\n"
    "        TEKSLAD --list | --help | --version\n"
    "\n"
    "Bez opcji TEKSLAD jest przeglądarką plików tekstowych (PLIK wczytany od razu).\n"
    "\n"
    "  --detect PLIK...    rozpoznanie standardu polskich liter: wiersz na plik,\n"
    "                      PLIK<Tab>NAZWA<Tab>PEWNOŚĆ (od 0 do 1); standardy, które\n"
    "                      czytają plik tak samo, są połączone znakiem '=', ascii to\n"
    "                      plik bez bajtów powyżej 127, unknown - standard nieznany\n"
    "  --convert Z NA ŹRÓDŁO...\n"
    "                      konwersja ze standardu Z (nazwa z --list albo auto:\n"
    "                      rozpoznanie każdego pliku) na standard NA (nazwa z --list\n"
    "                      albo normalny); bez -o i -d wynik idzie na standardowe wyjście\n"
    "  -o CEL              plik wynikowy jednego źródła\n"
    "  -d KATALOG          katalog na pliki wynikowe pod ich własnymi nazwami; katalog\n"
    "                      podany jako źródło jest przekodowany razem z podkatalogami\n"
    "  --line-ends keep|crlf|lf\n"
    "                      końce linii bez zmian (domyślnie), CR LF albo LF\n"
    "  --list              nazwy standardów\n"
    "  --help, --version   ten opis, wersja programu\n"
    "\n"
    "Nazwa - oznacza standardowe wejście (PLIK, ŹRÓDŁO) lub wyjście (CEL).\n"
    "Istniejący plik wynikowy nigdy nie jest zastępowany: zostaje zgłoszony i pominięty,\n"
    "pozostałe pliki są przekodowane. Przy braku miejsca na dysku część pliku wynikowego\n"
    "zostaje na dysku. Znaki bez odpowiednika w standardzie NA pozostają bez zmian\n"
    "i są policzone.\n"
    "\n"
    "Kod wyjścia: 0 - wszystkie pliki wykonane, 1 - któryś plik nie został odczytany,\n"
    "rozpoznany lub zapisany, 2 - błąd w poleceniu.\n"
    "\n"
    "Przykłady:\n"
    "  TEKSLAD --detect *.txt\n"
    "  TEKSLAD --convert auto utf8 stare -d nowe --line-ends lf\n"
    "  TEKSLAD --convert 852 utf8 list.txt -o list-utf8.txt\n"
    "  iconv -f UTF-8 -t CP852 opis-utf8.txt | TEKSLAD --convert 852 maz - -o OPIS.TXT\n";

void Say(const std::string& line) {
  std::fprintf(stderr, "TEKSLAD: %s\n", line.c_str());
}

// A text of the viewer's messages (Mazovia) for the terminal.
std::string Utf8(std::string_view mz) { return mazovia::FromMazovia(mz); }

std::string Cause(int error) { return error ? std::strerror(error) : ""; }

int Usage(const std::string& what) {
  Say(what + " (TEKSLAD --help opisuje polecenia)");
  return 2;
}

// "1 znak", "3 znaki", "5 znaków" (and 12..14 znaków, 22 znaki).
std::string Characters(uint64_t n) {
  uint64_t ten = n % 10, hundred = n % 100;
  const char* word = n == 1 ? "znak"
                     : (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) ? "znaki"
                                                                                : "znaków";
  return std::to_string(n) + " " + word;
}

bool IsStdio(const std::string& name) { return name == "-"; }
FileEnd Source(const std::string& name) {
  return IsStdio(name) ? FileEnd{"-", STDIN_FILENO} : FileEnd{name};
}

// ---- --detect ----------------------------------------------------------------------------

int Detect(const std::vector<std::string>& files) {
  if (files.empty()) return Usage("--detect: brak nazwy pliku");
  int status = 0;
  for (const std::string& f : files) {
    Detection d;
    int error = 0;
    if (!DetectFile(Source(f), d, error)) {
      Say(Utf8(kMsgCannotRead) + f + ": " + Cause(error));
      status = 1;
      continue;
    }
    std::printf("%s\t%s\t%.2f\n", f.c_str(), DetectionName(d).c_str(), d.confidence);
  }
  std::fflush(stdout);
  return status;
}

// ---- --convert ---------------------------------------------------------------------------

struct ConvertJob {
  std::optional<StandardCode> from;  // nullopt: auto
  StandardCode to = kUtf8;
  LineEnds ends = LineEnds::Keep;
  bool stdoutUsed = false;
};

// The reports of one conversion on standard error; true when it was done.
bool Report(const ConvertResult& r, const std::string& source, const std::string& target,
            StandardCode to) {
  switch (r.status) {
    case ConvertStatus::Converted:
      break;
    case ConvertStatus::NotLoaded:
      return false;
    case ConvertStatus::TargetExists:
      Say(Utf8(kMsgTargetIs) + " " + target + Utf8(kMsgExists) + " " + Utf8(kMsgAborted));
      return false;
    case ConvertStatus::DiskFull: {
      std::string cause = r.error && r.error != ENOSPC ? " (" + Cause(r.error) + ")" : "";
      Say(Utf8(kMsgDiskFull) + cause);
      Say(Utf8(kMsgIncomplete));
      Say(Utf8(kMsgConverted) + target + " (" + std::to_string(r.bytesWritten) + " B)");
      return false;
    }
    case ConvertStatus::TargetNotCreated:
      Say(Utf8(kMsgCannotCreate) + target + ": " + Cause(r.error));
      return false;
    case ConvertStatus::SourceUnreadable:
      Say(Utf8(kMsgCannotRead) + source + ": " + Cause(r.error));
      return false;
  }
  if (r.unmapped)
    Say(source + ": " + Characters(r.unmapped) + " bez odpowiednika w standardzie " +
        std::string(StandardCliName(to)) + ", pozostawione bez zmian");
  return true;
}

// Converts one file into `target` (a path, or "-" for standard output).
bool ConvertOne(ConvertJob& job, const std::string& source, const std::string& target) {
  FileEnd in = Source(source);
  std::string head;  // what detection read from standard input, converted first
  StandardCode from;
  if (job.from) {
    from = *job.from;
  } else {
    Detection d;
    int error = 0;
    bool read;
    if (in.fd >= 0) {
      head.resize(kDetectPrefix);
      size_t got = 0;
      read = true;
      while (got < head.size()) {
        ssize_t n = ::read(in.fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno, read = false;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
      }
      head.resize(got);
      if (read) d = DetectStandard({reinterpret_cast<const uint8_t*>(head.data()), head.size()});
    } else {
      read = DetectFile(in, d, error);
    }
    if (!read) {
      Say(Utf8(kMsgCannotRead) + source + ": " + Cause(error));
      return false;
    }
    if (d.standards.empty()) {
      Say(source + ": nie rozpoznano standardu polskich liter (podaj go zamiast auto)");
      return false;
    }
    from = d.standards.front();
  }
  in.preread = head;
  FileEnd out = IsStdio(target) ? FileEnd{"-", STDOUT_FILENO} : FileEnd{target};
  if (out.fd >= 0) job.stdoutUsed = true;
  ConvertResult r = ConvertFileTo(in, out, Recoder(from, job.to, job.ends));
  return Report(r, source, target, job.to);
}

// A directory source with -d: its files into the same tree under `target`.
bool ConvertTree(ConvertJob& job, const fs::path& source, const fs::path& target) {
  std::error_code ec;
  if (!fs::create_directory(target, ec) && ec) {
    Say(Utf8(kMsgCannotCreate) + target.string() + ": " + ec.message());
    return false;
  }
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  if (ec) {
    Say(Utf8(kMsgCannotRead) + source.string() + ": " + ec.message());
    return false;
  }
  std::sort(entries.begin(), entries.end());
  bool ok = true;
  for (const fs::path& e : entries) {
    fs::path t = target / e.filename();
    if (fs::is_symlink(e, ec) && fs::is_directory(e, ec)) continue;  // no loops
    if (fs::is_directory(e, ec))
      ok &= ConvertTree(job, e, t);
    else if (fs::is_regular_file(e, ec))
      ok &= ConvertOne(job, e.string(), t.string());
  }
  return ok;
}

int Convert(const std::vector<std::string>& args) {
  ConvertJob job;
  std::vector<std::string> positional;
  std::optional<std::string> output, dir;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "-o" || a == "-d")) {
      std::optional<std::string> v = value();
      if (!v) return Usage(a + ": brak nazwy");
      (a == "-o" ? output : dir) = *v;
    } else if (options && (a == "--line-ends" || a.starts_with("--line-ends="))) {
      std::optional<std::string> v =
          a == "--line-ends" ? value() : std::optional(a.substr(12));
      std::optional<LineEnds> e = v ? LineEndsByName(*v) : std::nullopt;
      if (!e) return Usage("--line-ends: keep, crlf albo lf");
      job.ends = *e;
    } else if (options && a.size() > 1 && a[0] == '-') {
      return Usage("nieznana opcja " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() < 3) return Usage("--convert: potrzebne Z NA ŹRÓDŁO...");
  if (positional[0] != "auto") {
    job.from = StandardByName(positional[0]);
    if (!job.from || !IsSourceStandard(*job.from))
      return Usage("nieznany standard źródłowy " + positional[0] + " (TEKSLAD --list)");
  }
  std::optional<StandardCode> to = StandardByName(positional[1]);
  if (!to || !IsTargetStandard(*to))
    return Usage("nieznany standard docelowy " + positional[1] + " (TEKSLAD --list)");
  job.to = *to;
  std::vector<std::string> sources(positional.begin() + 2, positional.end());
  if (output && dir) return Usage("-o i -d wykluczają się");
  if (output && sources.size() > 1) return Usage("-o: jedno źródło; kilka źródeł: -d KATALOG");
  if (std::count(sources.begin(), sources.end(), "-") > 1)
    return Usage("standardowe wejście podane więcej niż raz");

  bool ok = true;
  if (dir) {
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (!fs::is_directory(*dir, ec)) {
      Say(Utf8(kMsgCannotCreate) + *dir + ": " + (ec ? ec.message() : Cause(ENOTDIR)));
      return 1;
    }
    for (const std::string& s : sources) {
      if (IsStdio(s)) return Usage("-d: standardowe wejście nie ma nazwy; użyj -o");
    }
    for (const std::string& s : sources) {
      fs::path src(s);
      std::error_code e2;
      fs::path name = src.filename();
      if (name.empty() || name == "." || name == "..")  // "dir/", ".": the directory's name
        name = fs::absolute(src, e2).lexically_normal().parent_path().filename();
      fs::path target = fs::path(*dir) / name;
      if (fs::is_directory(src, e2))
        ok &= ConvertTree(job, src, target);
      else
        ok &= ConvertOne(job, s, target.string());
    }
  } else {
    for (const std::string& s : sources) {
      struct stat sb;
      if (s != "-" && ::stat(s.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode)) {
        Say(Utf8(kMsgCannotRead) + s + ": " + Cause(EISDIR) + " (katalog: -d KATALOG)");
        ok = false;
        continue;
      }
      ok &= ConvertOne(job, s, output.value_or("-"));
    }
  }
  return ok ? 0 : 1;
}

int List() {
  for (const StandardNaming& n : kStandardNames) {
    const char* role = n.code == kNormalny ? "  (tylko NA)" : n.code == kAscii ? "  (tylko Z)" : "";
    std::printf("%-9s %s%s\n", std::string(n.name).c_str(), std::string(n.title).c_str(), role);
  }
  std::printf("%-9s %s\n", "auto", "rozpoznanie standardu każdego pliku  (tylko Z)");
  return 0;
}

}  // namespace

bool IsCommandLine(int argc, char** argv) {
  return argc > 1 && std::strncmp(argv[1], "--", 2) == 0;
}

int RunCommandLine(int argc, char** argv) {
  std::setlocale(LC_MESSAGES, "");  // the causes of errors in the user's language
  std::string_view cmd = argv[1];
  std::vector<std::string> rest(argv + 2, argv + argc);
  if (cmd == "--detect") return Detect(rest);
  if (cmd == "--convert") return Convert(rest);
  if (cmd == "--list") return List();
  if (cmd == "--help") return std::fputs(kHelp.data(), stdout) < 0 ? 1 : 0;
  if (cmd == "--version") return std::printf("%s\n", kVersion.data()) < 0 ? 1 : 0;
  return Usage("nieznana opcja " + std::string(cmd));
}

}  // namespace textconv

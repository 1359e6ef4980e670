#include "textui/filedlg.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mazovia.h"
#include "textui/app.h"

namespace textui {
namespace {

// A directory with more entries than this gives the "too many files" warning.
constexpr size_t kMaxEntries = 8000;

uint8_t Lower(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c; }

bool Match(std::string_view p, std::string_view n) {
  if (p.empty()) return n.empty();
  if (p[0] == '*') {
    for (size_t i = 0; i <= n.size(); ++i)
      if (Match(p.substr(1), n.substr(i))) return true;
    return false;
  }
  if (n.empty()) return false;
  if (p[0] != '?' && Lower(static_cast<uint8_t>(p[0])) != Lower(static_cast<uint8_t>(n[0])))
    return false;
  return Match(p.substr(1), n.substr(1));
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

std::string Join(const std::string& dir, std::string_view name) {
  if (!dir.empty() && dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

bool IsDir(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct DirEntry {
  std::string name;
  bool dir;
};

// Files matching the wildcard (sorted), then the subdirectories, then "..".
std::vector<DirEntry> ReadEntries(const std::string& dir, std::string_view wildcard, bool& tooMany) {
  std::vector<DirEntry> files, dirs;
  tooMany = false;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      if (files.size() + dirs.size() >= kMaxEntries) {
        tooMany = true;
        break;
      }
      bool isDir = IsDir(Join(dir, n));
      if (isDir) {
        if (n[0] != '.') dirs.push_back({n, true});
      } else if (WildcardMatch(wildcard, n) && (n[0] != '.' || wildcard.starts_with("."))) {
        files.push_back({n, false});
      }
    }
    ::closedir(d);
  }
  auto byName = [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; };
  std::sort(files.begin(), files.end(), byName);
  std::sort(dirs.begin(), dirs.end(), byName);
  files.insert(files.end(), dirs.begin(), dirs.end());
  if (dir != "/") files.push_back({"..", true});
  return files;
}

class InfoLine : public View {
 public:
  explicit InfoLine(Rect r) : View(r) {}
  void Draw(Canvas& c) override {
    uint8_t a = Attr(pal::InfoPane);
    c.Fill(Rect{0, 0, bounds.Width(), bounds.Height()}, ' ', a);
    c.Text(1, 0, first, a, bounds.Width() - 1);
    c.Text(0, 1, second, a, bounds.Width());
  }
  std::string first, second;
};

class FileDialog : public Dialog {
 public:
  FileDialog(std::string_view title, std::string_view wildcard, int historyId)
      : Dialog(Rect{0, 0, 49, 20}, std::string(title)), wildcard_(wildcard) {
    Centre();
    dir_ = CurrentDirectory();
    name_ = Add<InputLine>(Rect{3, 3, 31, 4}, 79);
    Add<Label>(Rect{2, 2, 10, 3}, UiText(MZ("~N~azwa")), name_);
    Add<History>(Rect{31, 3, 34, 4}, name_, historyId);
    auto* bar = Add<ScrollBar>(Rect{3, 14, 34, 15}, pal::DlgBarPage, pal::DlgBarControls);
    list_ = Add<ListBox>(Rect{3, 6, 34, 14}, 2, bar);
    Add<Label>(Rect{2, 5, 10, 6}, UiText(MZ("~P~liki")), list_);
    Add<Button>(Rect{35, 3, 46, 5}, UiText(MZ("~O~twórz")), cm::FileOpen, true);
    Add<Button>(Rect{35, 6, 46, 8}, UiText(MZ("Anuluj")), cm::Cancel, false);
    info_ = Add<InfoLine>(Rect{1, 16, 48, 18});
    list_->onFocus = [this](int i) { Show(i, !loading_); };
    list_->onChoose = [this](int i) {
      if (i < static_cast<int>(entries_.size())) Choose(entries_[i].name);
    };
    name_->SetText(wildcard_);
    current = name_;
    Reload();
  }

  bool OnCommand(uint16_t command) override {
    if (command == cm::FileOpen) {
      Choose(name_->text);
      return true;
    }
    return Dialog::OnCommand(command);
  }

  std::string result;
  InputLine* name_;

 private:
  void Reload() {
    bool tooMany = false;
    entries_ = ReadEntries(dir_, wildcard_, tooMany);
    std::vector<std::string> items;
    for (const DirEntry& e : entries_) {
      std::string shown = ToScreenBytes(TheBackend().charset(), e.name);
      items.push_back(e.dir ? shown + "/" : shown);
    }
    loading_ = true;
    list_->SetItems(std::move(items));
    loading_ = false;
    Show(0, false);
    if (tooMany) warnTooMany_ = true;
  }

  void Show(int i, bool intoName) {
    info_->first = ToScreenBytes(TheBackend().charset(), Join(dir_, wildcard_));
    info_->second.clear();
    if (i < 0 || i >= static_cast<int>(entries_.size())) return;
    const DirEntry& e = entries_[static_cast<size_t>(i)];
    if (intoName) {
      std::string keep = name_->text;
      std::string shown = ToScreenBytes(TheBackend().charset(), e.name);
      name_->SetText(e.dir ? shown + "/" + wildcard_ : shown);
      if (this->current != name_) name_->FocusChanged();
      (void)keep;
    }
    struct stat st;
    if (::stat(Join(dir_, e.name).c_str(), &st) != 0) return;
    std::tm tm{};
    time_t t = st.st_mtime;
    ::localtime_r(&t, &tm);
    info_->second = EntryInfoLine(ToScreenBytes(TheBackend().charset(), e.name), e.dir, static_cast<long long>(st.st_size), tm.tm_mday,
                                  tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                                  UiText(MZ("Katalog")));
  }

  void Choose(const std::string& input) {
    if (input.empty()) return;
    std::string full = FullPath(FromScreenBytes(TheBackend().charset(), input), dir_);
    size_t slash = full.rfind('/');
    std::string dirPart = slash == 0 ? "/" : full.substr(0, slash);
    std::string namePart = full.substr(slash + 1);
    bool endsWithSlash = input.back() == '/';
    if (!endsWithSlash && HasWildcard(namePart)) {
      if (!IsDir(dirPart)) {
        Error(MZ("Wadliwa ścieżka dostępu."));
        return;
      }
      dir_ = dirPart;
      wildcard_ = namePart;
      name_->SetText(ToScreenBytes(TheBackend().charset(), wildcard_));
      Reload();
      return;
    }
    if (IsDir(full)) {
      dir_ = full;
      name_->SetText(ToScreenBytes(TheBackend().charset(), wildcard_));
      Reload();
      return;
    }
    if (!IsDir(dirPart)) {
      Error(MZ("Wadliwa ścieżka dostępu."));
      return;
    }
    if (namePart.empty() || namePart.size() > NAME_MAX || HasWildcard(namePart)) {
      Error(MZ("Wadliwa nazwa pliku."));
      return;
    }
    result = full;
    End(cm::FileOpen);
  }

  void Error(std::string_view mz) {
    MessageBox(UiText(mz), BoxKind::Error, kOK);
    name_->SetText(name_->text);  // selected again: the next key replaces the wrong name
    name_->Focus();
  }

 public:
  bool warnTooMany_ = false;

 private:
  std::string wildcard_, dir_;
  bool loading_ = false;
  ListBox* list_;
  InfoLine* info_;
  std::vector<DirEntry> entries_;
};

class ChDirDialog : public Dialog {
 public:
  ChDirDialog(std::string_view title, int historyId)
      : Dialog(Rect{16, 2, 65, 20}, std::string(title)) {
    Centre();
    input_ = Add<InputLine>(Rect{3, 3, 43, 4}, 68);
    Add<Label>(Rect{2, 2, 17, 3}, UiText(MZ("~N~azwa katalogu")), input_);
    Add<History>(Rect{43, 3, 46, 4}, input_, historyId);
    auto* bar = Add<ScrollBar>(Rect{32, 6, 33, 16}, pal::DlgBarPage, pal::DlgBarControls);
    tree_ = Add<ListBox>(Rect{3, 6, 32, 16}, 1, bar);
    Add<Label>(Rect{2, 5, 19, 6}, UiText(MZ("Drzewo katalogów")), tree_);
    Add<Button>(Rect{34, 6, 46, 8}, UiText(MZ("O~K~")), cm::OK, true);
    Add<Button>(Rect{34, 9, 46, 11}, UiText(MZ("~Z~mień")), cm::ChangeDir, false);
    Add<Button>(Rect{34, 12, 46, 14}, UiText(MZ("~A~nuluj")), cm::RevertDir, false);
    tree_->onChoose = [this](int) { Change(); };
    history_ = historyId;
    Revert();
    current = input_;
  }

  bool OnCommand(uint16_t command) override {
    switch (command) {
      case cm::ChangeDir: Change(); return true;
      case cm::RevertDir: Revert(); return true;
      case cm::OK: Confirm(); return true;
      default: return Dialog::OnCommand(command);
    }
  }

 private:
  void Show(const std::string& dir) {
    int at = 0;
    auto rows = DirTreeRows(UiText(MZ("Dyski")), dir, paths_, at);
    tree_->SetItems(std::move(rows), at);
  }
  void ShowDrives() {
    paths_ = {"", "/"};
    tree_->SetItems({UiText(MZ("Dyski")), std::string("\xC0\xC4\xC4/")}, 1);
  }
  void Revert() {
    std::string cwd = CurrentDirectory();
    input_->SetText(ToScreenBytes(TheBackend().charset(), cwd));
    Show(cwd);
  }
  void Change() {
    int i = tree_->focused;
    if (i < 0 || i >= static_cast<int>(paths_.size())) return;
    const std::string p = paths_[static_cast<size_t>(i)];  // a copy: Show refills paths_
    if (p.empty()) {
      ShowDrives();
      return;
    }
    if (!IsDir(p)) return;
    input_->SetText(ToScreenBytes(TheBackend().charset(), p));
    Show(p);
  }
  void Confirm() {
    std::string full =
        FullPath(FromScreenBytes(TheBackend().charset(), input_->text), CurrentDirectory());
    if (input_->text.empty() || ::chdir(full.c_str()) != 0) {
      std::string msg = "\x03" + UiText(MZ("Wadliwy katalog."));
      MessageBox(msg, BoxKind::Warning, kOK);
      return;
    }
    HistoryAdd(history_, input_->text);
    End(cm::OK);
  }

  InputLine* input_;
  ListBox* tree_;
  std::vector<std::string> paths_;
  int history_ = 0;
};
}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*" || pattern == "*") return true;
  return Match(pattern, name);
}

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return "/";
  return buf;
}

std::string FullPath(std::string_view path, std::string_view cwd) {
  std::string all = (!path.empty() && path[0] == '/') ? std::string(path)
                                                       : std::string(cwd) + "/" + std::string(path);
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= all.size()) {
    size_t j = all.find('/', i);
    if (j == std::string::npos) j = all.size();
    std::string part = all.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

std::string EntryInfoLine(std::string_view name, bool directory, long long size, int day,
                          int month, int year, int hour, int minute,
                          std::string_view directoryWord) {
  static const std::string_view kMonths[12] = {
      MZ("Sty"), MZ("Lut"), MZ("Mar"), MZ("Kwi"), MZ("Maj"), MZ("Cze"),
      MZ("Lip"), MZ("Sie"), MZ("Wrz"), MZ("Paź"), MZ("Lis"), MZ("Gru")};
  std::string mon = UiText(kMonths[std::clamp(month, 1, 12) - 1]);
  std::string n(name), w(directoryWord);
  // The line has 47 columns: a name up to 16 characters long pushes the rest right; a
  // longer one is cut to 15 and marked with '~', so the date and time stay whole.
  constexpr size_t kNameRoom = 16;
  if (n.size() > kNameRoom) n = n.substr(0, kNameRoom - 1) + "~";
  char buf[512];
  if (directory)
    std::snprintf(buf, sizeof buf, " %-12s %-9s %2d %3s, %4d  %2d:%02d", n.c_str(), w.c_str(),
                  day, mon.c_str(), year, hour, minute);
  else
    std::snprintf(buf, sizeof buf, " %-12s %-9lld %2d %3s, %4d  %2d:%02d", n.c_str(), size, day,
                  mon.c_str(), year, hour, minute);
  return buf;
}

std::vector<std::string> DirTreeRows(std::string_view drivesWord, const std::string& dir,
                                     std::vector<std::string>& paths, int& at) {
  std::vector<std::string> rows{std::string(drivesWord)};
  paths = {""};
  // The path from the root down: "/", then each component.
  std::vector<std::string> parts;
  for (size_t i = 1; i < dir.size();) {
    size_t j = dir.find('/', i);
    if (j == std::string::npos) j = dir.size();
    if (j > i) parts.push_back(dir.substr(i, j - i));
    i = j + 1;
  }
  std::string indent;
  std::string path = "/";
  rows.push_back(indent + "\xC0\xC4\xC2/");
  paths.push_back("/");
  for (const std::string& p : parts) {
    indent += "  ";
    path = Join(path, p);
    rows.push_back(indent + "\xC0\xC4\xC2" + ToScreenBytes(TheBackend().charset(), p));
    paths.push_back(path);
  }
  at = static_cast<int>(rows.size()) - 1;
  indent += "  ";
  std::vector<std::string> subs;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      if (n[0] == '.' || !IsDir(Join(dir, n))) continue;
      subs.push_back(n);
      if (subs.size() >= kMaxEntries) break;
    }
    ::closedir(d);
  }
  std::sort(subs.begin(), subs.end());
  for (size_t k = 0; k < subs.size(); ++k) {
    rows.push_back(indent + (k + 1 == subs.size() ? "\xC0\xC4\xC4" : "\xC3\xC4\xC4") +
                   ToScreenBytes(TheBackend().charset(), subs[k]));
    paths.push_back(Join(dir, subs[k]));
  }
  return rows;
}

bool RunFileDialog(std::string_view title, std::string_view wildcard, int historyId,
                   std::string& path) {
  App* app = TheApp();
  if (!app) return false;
  FileDialog d(title, wildcard, historyId);
  if (d.warnTooMany_)
    MessageBox(UiText(MZ("\x03Zbyt wiele plików.")), BoxKind::Warning, kOK);
  if (app->Exec(d) != cm::FileOpen) return false;
  HistoryAdd(historyId, d.name_->text);
  path = d.result;
  return true;
}

void RunChangeDirDialog(std::string_view title, int historyId) {
  App* app = TheApp();
  if (!app) return;
  ChDirDialog d(title, historyId);
  app->Exec(d);
}

}  // namespace textui

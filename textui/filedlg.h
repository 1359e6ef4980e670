// The two file dialogs of the layer: choosing a file to open (a name line with its
// history, the list of matching files then subdirectories, an information line) and
// changing the current directory (a name line and the directory tree).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "textui/views.h"

namespace textui {

// Command of the open button of the file dialog.
namespace cm {
constexpr uint16_t FileOpen = 800, ChangeDir = 35, RevertDir = 805;
}

// Asks for a file. `wildcard` presets the name line ("*.*"). True with the full path in
// `path` when the user chose one; false when the dialog was cancelled.
bool RunFileDialog(std::string_view title, std::string_view wildcard, int historyId,
                   std::string& path);

// The change-directory dialog with the given title; the process's current directory
// changes when the user confirms a valid one.
void RunChangeDirDialog(std::string_view title, int historyId);

// Helpers the dialogs share (tested on their own).
// DOS-style wildcard: "*.*" matches every name; otherwise * and ? without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// An absolute path with "." and ".." resolved and no trailing "/" (except the root).
std::string FullPath(std::string_view path, std::string_view cwd);
std::string CurrentDirectory();

// The entry line of the information line: " %-12s %-9d %2d %3s, %4d  %2d:%02d", with
// `directoryWord` in place of the size for a directory; `month` 1..12.
std::string EntryInfoLine(std::string_view name, bool directory, long long size, int day,
                          int month, int year, int hour, int minute,
                          std::string_view directoryWord);

// The rows of the directory tree for `dir`: the drives entry, the path from the root down,
// then the subdirectories of `dir`; `paths` gets each row's directory ("" for the drives
// entry); `at` the row of `dir` itself.
std::vector<std::string> DirTreeRows(std::string_view drivesWord, const std::string& dir,
                                     std::vector<std::string>& paths, int& at);

}  // namespace textui

// TEKSLAD's application shell: start-up (how this screen shows the Polish letters, the
// defaults, the file of the command line), the menu bar and status line, the command
// dispatch, and the end of the program.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "textui/app.h"

namespace tekslad {

// Command numbers of the menus, keys and dialogs.
enum Command : uint16_t {
  cmQuit = 1, cmMenu = 3, cmOK = 10, cmCancel = 11, cmChangeDir = 35, cmOpenFile = 102,
  cmConvertFile = 103, cmStatistics = 104, cmAbout = 105, cmInformation = 106,
  cmFileStandard = 109, cmScreenStandard = 110, cmTabs = 111, cmDetectStandard = 112,
  cmRevertDir = 805,
};

// Program-wide state of the shell and its dialogs.
struct ShellState {
  bool GlyphsLoadable = true;
  int FileStandardChoice = 0;
  int ScreenStandardChoice = 0;
  int TabChoice = 7;
  textui::Window* ViewerWindow = nullptr;
  // The disk-error texts by error number 0..15, converted for the screen.
  std::array<std::string, 16> DiskErrorTexts;
};
extern ShellState shell;
void ResetShellState();

class Tekslad : public textui::App {
 public:
  Tekslad();
  void HandleCommand(uint16_t command) override;
};

// The whole life of the program: StartUp, the event loop, ShutDown. The exit code.
int Main(int argc, char** argv);

// The memory figure the loader keeps its 32 KB reserve against: the platform's figure
// when TVT_MEMORY is set, or ample.
uint64_t LineMemory();

// The disk-error line for error `code` on drive `drive`; true when the user retries.
bool ReportDiskError(int code, char drive);

// A message box of the information or warning kind with the one button "O~K~"; the text
// is already in the screen's standard.
void Inform(std::string_view text);
void Warn(std::string_view text);
// A file name for UI texts: stored like them in Mazovia (characters without a Mazovia
// byte as '?'), so that ConvertUiText brings it to the screen with the rest.
std::string NameForUi(std::string_view utf8);

}  // namespace tekslad

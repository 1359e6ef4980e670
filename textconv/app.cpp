#include "textconv/app.h"

#include <cstdio>

#include "platform/keys.h"
#include "platform/mazovia.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "textconv/codepages.h"
#include "textconv/dcf.h"
#include "textconv/dialogs.h"
#include "textconv/textfile.h"
#include "textconv/viewer.h"
#include "textui/backend.h"

namespace tekslad {
namespace {

using textconv::ConvertUiText;

// The texts of the disk-error line by error number; %c is the drive letter.
constexpr std::string_view kDiskErrors[16] = {
    MZ("Dysk %c jest zabezpieczony przed zapisem"),  // 0 write-protected
    MZ("Krytyczny błąd dysku %c"),                   // 1 bad drive number
    MZ("Dysk nie jest gotowy w stacji %c"),          // 2 drive not ready
    MZ("Krytyczny błąd dysku %c"),                   // 3 bad command
    MZ("Wadliwa integracja danych na dysku %c"),     // 4 data error
    MZ("Krytyczny błąd dysku %c"),                   // 5 bad request
    MZ("Błąd przeszukiwania dysku %c"),              // 6 seek error
    MZ("Nieznany typ dyskietki w stacji %c"),        // 7 media type not recognised
    MZ("Sektor nie znaleziony na dysku %c"),         // 8 sector not found
    MZ("Brak papieru w drukarce"),                   // 9 printer out of paper
    MZ("Wadliwy zapis na dysku %c"),                 // 10 write fault
    MZ("Wadliwy odczyt z dysku %c"),                 // 11 read fault
    MZ("Fizyczne uszkodzenie dysku %c"),             // 12 general failure
    MZ("Wykryta wadliwa kopia FAT w RAM"),           // 13 bad allocation table
    MZ("Wadliwy dostęp do urządzenia"),              // 14 device access error
    MZ("Wsadź dyskietkę do stacji %c"),              // 15 insert diskette
};

void PrepareDiskErrorTexts() {
  for (int i = 0; i < 16; ++i) shell.DiskErrorTexts[i] = ConvertUiText(kDiskErrors[i]);
}

std::string Ui(std::string_view mz) { return ConvertUiText(mz); }

std::vector<textui::MenuItem> Menus() {
  using textui::MenuItem;
  const uint16_t altT = platform::AltLetterCode('t');
  const uint16_t altR = platform::AltLetterCode('r');
  return {
      MenuItem{Ui(MZ("~?~")), "", 0, 0,
               {MenuItem{Ui(MZ("~O~ programie...")), "", 0, cmAbout, {}},
                MenuItem{},
                MenuItem{Ui(MZ("~I~nformacje...")), "", 0, cmInformation, {}}}},
      MenuItem{Ui(MZ("~P~liki")), "", 0, 0,
               {MenuItem{Ui(MZ("~O~dczyt pliku...")), "F2", key::F2, cmOpenFile, {}},
                MenuItem{Ui(MZ("~Z~miana katalogu...")), "F3", key::F3, cmChangeDir, {}},
                MenuItem{},
                MenuItem{Ui(MZ("~K~onwersja pliku")), "F4", key::F4, cmConvertFile, {}},
                MenuItem{Ui(MZ("~S~tatystyka...")), "F5", key::F5, cmStatistics, {}},
                MenuItem{},
                MenuItem{Ui(MZ("Zakończenie ~p~rogramu")), "Alt+Z", key::AltZ, cmQuit, {}}}},
      MenuItem{Ui(MZ("~O~pcje")), "", 0, 0,
               {MenuItem{Ui(MZ("~S~tandard polskich liter")), "", 0, 0,
                         {MenuItem{Ui(MZ("W ~p~liku tekstowym")), "Alt+1", key::Alt1,
                                   cmFileStandard, {}},
                          MenuItem{Ui(MZ("Na ~e~kranie i po konwersji")), "Alt+2", key::Alt2,
                                   cmScreenStandard, {}},
                          MenuItem{},
                          MenuItem{Ui(MZ("~R~ozpoznanie standardu pliku")), "Alt+R", altR,
                                   cmDetectStandard, {}}}},
                MenuItem{Ui(MZ("~Z~nak tabulacji")), "Alt+T", altT, cmTabs, {}}}},
  };
}

std::vector<textui::StatusItem> StatusItems() {
  return {{Ui(MZ("~Alt+Z~ Zakończenie")), key::AltZ, cmQuit},
          {Ui(MZ("~F10~ Menu")), key::F10, cmMenu}};
}

std::string Hint() {
  std::string s = " [\x18] [\x19] [PgUp] [PgDn] - ";
  s += Ui(MZ("Przewijanie tekstu"));
  return s;
}

}  // namespace

ShellState shell;
void ResetShellState() { shell = ShellState{}; }

uint64_t LineMemory() {
  // The platform's figure when TVT_MEMORY sets it; otherwise ample, since 13000 lines of
  // 255 bytes take 3.3 MB at most.
  if (platform::Setting("TVT_MEMORY")) return platform::LargestFreeBlock();
  return uint64_t{64} << 20;
}

std::string NameForUi(std::string_view utf8) { return mazovia::ToMazovia(utf8); }

void Inform(std::string_view t) {
  textui::MessageBox(t, textui::BoxKind::Information, textui::kOK);
}
void Warn(std::string_view t) { textui::MessageBox(t, textui::BoxKind::Warning, textui::kOK); }

bool ReportDiskError(int code, char drive) {
  if (code < 0 || code > 15) code = 12;
  char line[128];
  std::snprintf(line, sizeof line, shell.DiskErrorTexts[code].c_str(), drive);
  return textui::DiskErrorLine(line);
}

Tekslad::Tekslad() : App(Menus(), StatusItems(), Hint()) {}

void Tekslad::HandleCommand(uint16_t command) {
  switch (command) {
    case cmChangeDir: ChangeDirectory(); return;
    case cmOpenFile: OpenFile(); return;
    case cmConvertFile: ConvertFile(); return;
    case cmStatistics: ShowStatistics(); return;
    case cmAbout: ShowAbout(); return;
    case cmInformation: ShowInfoDialog(); return;
    case cmFileStandard: ChooseFileStandard(); return;
    case cmScreenStandard: ChooseScreenStandard(); return;
    case cmTabs: ChooseTabs(); return;
    case cmDetectStandard: DetectFileStandard(); return;
    default: App::HandleCommand(command); return;
  }
}

int Main(int argc, char** argv) {
  using namespace textconv;
  // StartUp.
  codePages.UiStandard = kMazovia;
  PrepareDiskErrorTexts();
  textui::Backend& backend = textui::OpenBackend();
  shell.GlyphsLoadable = backend.Unicode();
  codePages.UiStandard = SettleUiStandard(shell.GlyphsLoadable, ReadUiStandardSetting());
  if (codePages.UiStandard != kMazovia) PrepareDiskErrorTexts();
  // The screen shows the letters of its standard at their codes (Normalny has none).
  if (backend.Unicode())
    backend.SetCharset(textui::MakeCharset(codePages.UiStandard == kNormalny
                                               ? nullptr
                                               : LetterTable[codePages.UiStandard].data()));
  textui::Ui().palette = backend.Palette();
  textui::SetTextFilter(&ConvertUiText);

  shell.FileStandardChoice = 0;
  text.FileStandard = kMazovia;
  text.ScreenStandard = codePages.UiStandard;
  shell.ScreenStandardChoice = ScreenStandardChoiceOf(codePages.UiStandard);
  shell.TabChoice = 7;
  text.TabExpansion = true;
  text.TabWidth = 8;

  if (argc > 1) text.FileName = argv[1];
  if (!text.FileName.empty()) LoadTextFileWithMemory(text, LineMemory());

  {
    Tekslad app;
    if (argc > 1) ReportLoad();
    app.Run();
    // ShutDown.
    shell.ViewerWindow = nullptr;
  }
  FreeLines(text);
  textui::CloseBackend();
  return 0;
}

}  // namespace tekslad


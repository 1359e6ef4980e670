#include "textconv/dialogs.h"

#include <string>
#include <vector>

#include "platform/mazovia.h"
#include "textconv/app.h"
#include "textconv/codepages.h"
#include "textconv/convert.h"
#include "textconv/detect.h"
#include "textconv/textfile.h"
#include "textui/backend.h"
#include "textui/filedlg.h"

namespace tekslad {
namespace {

using textconv::ConvertUiText;
using textconv::text;
using textui::Rect;

// The nine file standards in the order of the choices (choice + 2 is the code).
std::vector<std::string> StandardItems(bool withNormalny) {
  std::vector<std::string> items;
  for (textconv::StandardCode c = textconv::kMazovia; c <= textconv::kIsoLatin2; ++c)
    items.push_back(ConvertUiText(textconv::StandardName(c)));
  if (withNormalny) items.push_back(ConvertUiText(textconv::StandardName(textconv::kNormalny)));
  return items;
}

// Runs a standards dialog; true with the choice read back unless it was cancelled.
bool StandardDialog(std::string_view title, bool withNormalny, int& choice) {
  textui::Dialog d(Rect{20, 5, 60, 18}, ConvertUiText(title));
  auto* radio = d.Add<textui::RadioButtons>(Rect{4, 3, 36, 8}, StandardItems(withNormalny));
  radio->value = choice;
  d.Add<textui::Label>(Rect{4, 2, 14, 3}, ConvertUiText(MZ("Wybierz")), radio);
  d.Add<textui::Button>(Rect{5, 10, 19, 12}, ConvertUiText(MZ("~O~K")), cmOK, true);
  d.Add<textui::Button>(Rect{21, 10, 35, 12}, ConvertUiText(MZ("Anulowanie")), cmCancel, false);
  d.current = radio;
  if (textui::TheApp()->Exec(d) == cmCancel) return false;
  choice = radio->value;
  return true;
}

// A dialog of static text and one button "O~K", like the information box.
void TextBox(std::string_view title, const std::string& body) {
  textui::Dialog d(Rect{0, 0, 60, 16}, ConvertUiText(title));
  d.Centre();
  d.Add<textui::StaticText>(Rect{1, 1, 59, 12}, body);
  d.Add<textui::Button>(Rect{24, 13, 36, 15}, ConvertUiText(MZ("O~K")), cmOK, true);
  textui::TheApp()->Exec(d);
}

std::string CentredLines(std::initializer_list<std::string_view> lines) {
  // An empty line, then each line centred and followed by an empty line but the last.
  std::string s = "\r";
  bool first = true;
  for (std::string_view l : lines) {
    if (!first) s += "\r\r";
    first = false;
    s += '\x03';
    s += ConvertUiText(l);
  }
  return s;
}

void Notify(const textconv::Notice& n) {
  if (n.tone) textui::TheBackend().Tone(textconv::kWarningToneHz, textconv::kWarningToneMs);
  std::string t = ConvertUiText(n.text);
  switch (n.kind) {
    case textconv::NoticeKind::Information: Inform(t); break;
    case textconv::NoticeKind::Warning: Warn(t); break;
    case textconv::NoticeKind::Error:
      textui::MessageBox(t, textui::BoxKind::Error, textui::kOK);
      break;
  }
}
}  // namespace

void ChooseFileStandard() {
  if (StandardDialog(MZ("Standard w pliku"), false, shell.FileStandardChoice))
    text.FileStandard = textconv::FileStandardFromChoice(shell.FileStandardChoice);
}

void ChooseScreenStandard() {
  if (StandardDialog(MZ("Standard na ekranie"), true, shell.ScreenStandardChoice))
    text.ScreenStandard = textconv::ScreenStandardFromChoice(shell.ScreenStandardChoice);
}

void ChooseTabs() {
  textui::Dialog d(Rect{15, 4, 65, 17}, ConvertUiText(MZ("Interpretacja znaku tabulacji")));
  std::vector<std::string> items{ConvertUiText(MZ("~P~ozostawienie bez zmian"))};
  for (char k = '2'; k <= '8'; ++k)
    items.push_back(ConvertUiText(std::string(MZ("Wstawienie ~")) + k + "~ spacji"));
  auto* radio = d.Add<textui::RadioButtons>(Rect{3, 3, 32, 11}, std::move(items));
  radio->value = shell.TabChoice;
  d.Add<textui::Label>(Rect{3, 2, 13, 3}, ConvertUiText(MZ("Wybierz")), radio);
  d.Add<textui::Button>(Rect{34, 3, 48, 5}, ConvertUiText(MZ("~O~K")), cmOK, true);
  d.Add<textui::Button>(Rect{34, 6, 48, 8}, ConvertUiText(MZ("Anulowanie")), cmCancel, false);
  d.current = radio;
  if (textui::TheApp()->Exec(d) == cmCancel) return;
  shell.TabChoice = radio->value;
  textconv::ApplyTabChoice(text, shell.TabChoice);
}

void ChangeDirectory() { textui::RunChangeDirDialog(ConvertUiText(MZ("Zmiana katalogu")), 101); }

void ShowAbout() {
  TextBox(MZ("O programie"),
          CentredLines({MZ("TEKSLAD"), MZ("Przeglądarka i konwerter plików tekstowych"),
                        MZ("w dziewięciu standardach kodowania polskich liter"),
                        MZ("Część pakietu o budowie odbiorników telewizyjnych"),
                        MZ("Wyjście z okna: Enter lub Esc")}));
}

void ShowInfoDialog() {
  TextBox(MZ("Informacje"),
          CentredLines({MZ("Program przeznaczony jest do prezentacji plików"),
                        MZ("tekstowych  o  dowolnych standardach  kodowania"),
                        MZ("polskich znaków diakrytycznych  (osobno w pliku"),
                        MZ("i na ekranie monitora)  oraz do przekodowywania"),
                        MZ("plików tekstowych z danego  standardu  na inny.")}));
}

void ConvertFile() {
  textconv::ConvertResult r;
  while (true) {
    r = textconv::ConvertLoadedFile(text);
    // A device error is offered for a retry on the disk-error line first.
    bool device = r.error == EIO || r.error == EROFS;
    if (!device || (r.status != textconv::ConvertStatus::SourceUnreadable &&
                    r.status != textconv::ConvertStatus::TargetNotCreated))
      break;
    if (!ReportDiskError(r.error == EROFS ? 0 : 11, 'C')) break;
  }
  textconv::ConvertResult shown = r;
  shown.outName = NameForUi(r.outName);
  for (const textconv::Notice& n : textconv::ConvertNotices(shown, NameForUi(text.FileName)))
    Notify(n);
}

void DetectFileStandard() {
  if (!text.FileLoaded) {
    Inform(ConvertUiText(std::string("\x03") + std::string(textconv::kMsgNotLoaded)));
    return;
  }
  textconv::Detection d;
  int error = 0;
  if (!textconv::DetectFile(textconv::FileEnd{text.FileName}, d, error)) {
    std::string m = "\x03" + std::string(textconv::kMsgCannotRead) +
                    textconv::UpperAscii(NameForUi(text.FileName));
    textui::MessageBox(ConvertUiText(m), textui::BoxKind::Error, textui::kOK);
    return;
  }
  if (d.standards.empty()) {
    Inform(ConvertUiText(MZ("\r\x03Nie rozpoznano standardu\r\x03polskich liter w pliku.")));
    return;
  }
  textconv::StandardCode found = d.standards.front();
  if (found == textconv::kAscii) {
    Inform(ConvertUiText(MZ("\r\x03Plik nie zawiera polskich liter\r\x03(same znaki ASCII).")));
    return;
  }
  // The names of the standards that read the file alike, as the dialogs spell them.
  std::string names;
  for (textconv::StandardCode c : d.standards) {
    if (!names.empty()) names += " = ";
    std::string_view n = textconv::IsStandard(c) ? textconv::StandardName(c)
                                                  : textconv::StandardTitle(c);
    for (char ch : n)
      if (ch != '~') names += ch;
  }
  int percent = static_cast<int>(d.confidence * 100 + 0.5);
  // The box holds 4 lines of 35 characters: several names take a line of their own, and
  // the blank line before the question goes.
  std::string_view label = MZ("Standard w pliku: ");
  bool ownLine = label.size() + names.size() > 35;
  std::string head = "\x03" + std::string(label) + (ownLine ? "\r\x03" : "") + names + "\r\x03" +
                     std::string(MZ("Pewność rozpoznania: ")) + std::to_string(percent) + " %";
  const std::string gap = ownLine ? "\r" : "\r\r";
  if (!textconv::IsStandard(found)) {
    // UTF-8 and Windows-1250 are for the command line's conversion only.
    Inform(ConvertUiText(head + std::string(MZ("\r\x03Przeglądarka go nie pokazuje;\r\x03"
                                                "konwersja: TEKSLAD --convert"))));
    return;
  }
  if (found == text.FileStandard) {
    Inform(ConvertUiText(head + gap + std::string(MZ("\x03Ten standard jest już wybrany."))));
    return;
  }
  std::string ask = head + gap + std::string(MZ("\x03Przyjąć go jako standard w pliku?"));
  if (textui::MessageBox(ConvertUiText(ask), textui::BoxKind::Confirmation,
                         textui::kYes | textui::kNo) != textui::cm::Yes)
    return;
  text.FileStandard = found;
  shell.FileStandardChoice = textconv::FileStandardChoiceOf(found);
}

void ShowStatistics() {
  textconv::StatisticsResult r = textconv::ReadStatistics(text);
  if (r.status != textconv::StatisticsStatus::Done) {
    Notify(textconv::StatisticsNotice(r, NameForUi(text.FileName)));
    return;
  }
  textui::Dialog d(Rect{0, 0, 40, 11}, ConvertUiText(textconv::kStatisticsTitle));
  d.Centre();
  d.Add<textui::StaticText>(Rect{1, 1, 39, 7},
                            ConvertUiText(textconv::StatisticsText(r.stats, text.LineCount)));
  d.Add<textui::Button>(Rect{15, 8, 25, 10}, ConvertUiText(MZ("O~K")), cmOK, true);
  textui::TheApp()->Exec(d);
}

}  // namespace tekslad

// The dialogs that the command dispatch opens: the two standards, the tabs, the current
// directory, the about and information boxes; and the handlers of conversion and
// statistics, which report through message boxes.
#pragma once

namespace tekslad {

void ChooseFileStandard();
void ChooseScreenStandard();
void ChooseTabs();
void ChangeDirectory();
void ShowAbout();
void ShowInfoDialog();
void ConvertFile();
void ShowStatistics();
// Recognises the loaded file's standard and offers it as the file standard.
void DetectFileStandard();

}  // namespace tekslad

// Conversion of the loaded file into the screen standard, and the line statistics.
//
// Both read the file again from disk, byte for byte as it is stored: the conversion is not
// limited to the lines loaded for viewing, line ends and tabs are copied unchanged, and
// bytes after a Ctrl-Z are converted like any others. The source is never modified and an
// existing target is never overwritten (created with O_EXCL; a name that differs only in
// case counts as existing too, since DOS names match any case).
//
// The functions here do the work and return a status; the UI shows the boxes that
// ConvertNotices and StatisticsText compose, in order, playing the warning tone where a
// notice asks for it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mazovia.h"
#include "textconv/codepages.h"
#include "textconv/recode.h"
#include "textconv/textfile.h"

namespace textconv {

// The extension of a converted file by its target standard (index 0 unused).
inline constexpr std::array<std::string_view, 11> OutputExtension = {
    "", "ASC", "MAZ", "CSK", "CYF", "DHN", "LAT", "IEA", "LOG", "MIC", "ISO"};

// The file is converted in blocks of this size: large enough that the system calls cost
// little, small enough to stay in the processor's cache between the read and the write.
inline constexpr size_t kConvertBlock = 256 * 1024;

// The tone played before a box that reports a failed conversion.
inline constexpr unsigned kWarningToneHz = 500;
inline constexpr unsigned kWarningToneMs = 200;

enum class ConvertStatus {
  Converted,         // the whole file was written
  NotLoaded,         // no file loaded: "Brak pliku do konwersji."
  TargetExists,      // nothing written: "Plik wynikowy ... istnieje."
  DiskFull,          // a short write: the partial target stays on disk
  TargetNotCreated,  // the target could not be created (no file left behind)
  SourceUnreadable,  // the loaded file can no longer be opened or read
};

struct ConvertResult {
  ConvertStatus status = ConvertStatus::NotLoaded;
  std::string outName;        // the target's path, when one was derived
  uint64_t bytesWritten = 0;
  uint64_t unmapped = 0;      // characters without a place in the target, kept as they were
  int error = 0;              // errno of the failed operation, 0 if none
};

// One end of a conversion: a path, or a descriptor already open (standard input or
// output), used as it is and left open; `name` then only names it. A source's `preread`
// holds bytes already taken from the descriptor (at most kConvertBlock), converted first.
struct FileEnd {
  std::string name;
  int fd = -1;
  std::string_view preread = {};
};

// The target name for `fileName` in standard `target`: the part of the last path
// component before its first "." (a name without one first gets a "." appended, in
// `fileName` itself), then "." and the extension. Dots in directory names are left alone.
std::string OutputName(std::string& fileName, StandardCode target);

// Converts the file `source` into a new file `target`, a block of kConvertBlock bytes at a
// time. Never overwrites: an existing target gives TargetExists and nothing is written.
ConvertResult ConvertFileTo(const std::string& source, const std::string& target,
                            StandardCode from, StandardCode to);
// The same for any pair of the command line's standards and line ends; a target given as
// a descriptor is written as it is (nothing to overwrite).
ConvertResult ConvertFileTo(const FileEnd& source, const FileEnd& target, const Recoder& rec);

// The conversion command on the viewer's state: FileName in FileStandard, converted into
// ScreenStandard under OutputName (FileName gains the "." of a name without one).
ConvertResult ConvertLoadedFile(TextState& st = text);

// ---- statistics ------------------------------------------------------------------------

struct LineStatistics {
  uint64_t lines = 0;   // every line of the file (a wide count: no wrap on long files)
  int minLength = 255;  // shortest line as read (at most 255); 255 when there is no line
  int maxLength = 0;    // longest line as read (at most 255)
};
// Adds one line of the given (already cut) length.
void CountLine(LineStatistics& s, size_t length);
// The statistics of a text held in memory (the line rules of the viewer).
LineStatistics CountLines(std::span<const uint8_t> bytes);

enum class StatisticsStatus { Done, NotLoaded, SourceUnreadable };
struct StatisticsResult {
  StatisticsStatus status = StatisticsStatus::NotLoaded;
  LineStatistics stats;
  int error = 0;
};
// Reads st.FileName again to its end. A read error in the middle keeps what was counted.
StatisticsResult ReadStatistics(const TextState& st = text);

// The static text of the statistics dialog: CR, then four centred lines separated by CR,
// each number followed by blanks up to a width of 5.
std::string StatisticsText(const LineStatistics& s, int lineCount);

// ---- messages (Mazovia; byte 3 centres a line, CR LF breaks it) ------------------------

enum class NoticeKind { Information, Warning, Error };
struct Notice {
  NoticeKind kind;
  bool tone;           // play the warning tone before the box
  std::string text;
};

inline constexpr std::string_view kMsgNothingToConvert = MZ("Brak pliku do konwersji.");
inline constexpr std::string_view kMsgTargetIs = MZ("Plik wynikowy");
inline constexpr std::string_view kMsgExists = MZ(" istnieje.");
inline constexpr std::string_view kMsgAborted = MZ("Operacja przerwana.");
inline constexpr std::string_view kMsgDiskFull = MZ("Brak miejsca na dysku.");
inline constexpr std::string_view kMsgIncomplete = MZ("Plik wynikowy niekompletny!");
inline constexpr std::string_view kMsgConverted = MZ("Plik po konwersji: ");
inline constexpr std::string_view kMsgCannotCreate = MZ("Nie można utworzyć pliku ");
inline constexpr std::string_view kMsgCannotRead = MZ("Nie można odczytać pliku ");
inline constexpr std::string_view kMsgNotLoaded = MZ("Plik nie wczytany.");
inline constexpr std::string_view kStatisticsTitle = MZ("Statystyka");
inline constexpr std::string_view kStatLinesInFile = MZ("Liczba linii w pliku    : ");
inline constexpr std::string_view kStatLinesLoaded = MZ("Liczba linii wczytanych : ");
inline constexpr std::string_view kStatMinLength = MZ("Minimalny rozmiar lini  : ");
inline constexpr std::string_view kStatMaxLength = MZ("Maksymalny rozmiar lini : ");

// "Plik wynikowy" + gap + name + extension + " istnieje." CR LF "Operacja przerwana.",
// where name and extension come from the target's path and the gap is one blank; an
// 8-character name leaves gap, name and extension out.
std::string TargetExistsMessage(std::string_view outName);

// The boxes that follow a conversion, in the order they are shown:
//   NotLoaded         information: byte 3 + "Brak pliku do konwersji."
//   TargetExists      tone; information: TargetExistsMessage
//   DiskFull          tone; warning: "Brak miejsca na dysku." / "Plik wynikowy niekompletny!"
//                     then as Converted
//   Converted         warning: byte 3 + "Plik po konwersji: " + the upper-cased target
//   TargetNotCreated  error: byte 3 + "Nie można utworzyć pliku " + the upper-cased target
//   SourceUnreadable  error: byte 3 + "Nie można odczytać pliku " + the upper-cased source
std::vector<Notice> ConvertNotices(const ConvertResult& r, std::string_view fileName);

// The box for a statistics status other than Done: information "Plik nie wczytany." or
// the error box for an unreadable file.
Notice StatisticsNotice(const StatisticsResult& r, std::string_view fileName);

}  // namespace textconv

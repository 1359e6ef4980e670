// The text file shown by the viewer: loading it into lines within the program's limits,
// and the per-row display text (tab expansion, conversion to the screen standard, the
// 128-column window onto a line).
//
// Workflow: the UI sets FileName, calls FreeLines and LoadTextFile, then turns the
// result (FileLoaded, TruncationReason) into its messages with MissingFileMessage and
// TruncationMessage. Drawing asks RowText for each visible row; LineStore is never
// changed after the load.
//
// Line rules: CR (13) ends a line and an LF (10) directly after it belongs to the line end;
// an LF anywhere else is an ordinary byte of the line. Ctrl-Z (26) ends the text. A line
// keeps its first 255 bytes. The end of the file ends the last line; an empty file (or one
// beginning with Ctrl-Z) has no line, and a CR at the very end adds no empty line.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mazovia.h"
#include "textconv/codepages.h"

namespace textconv {

inline constexpr int kMaxLines = 13000;
inline constexpr int kMaxLineBytes = 255;
// Memory kept in hand for the rest of the program: loading stops when the memory still
// free for lines is this much or less.
inline constexpr uint32_t kMemoryReserve = 32768;
// The viewer scrolls over 128 columns; bytes beyond column 128 are never shown.
inline constexpr int kViewColumns = 128;
// The viewer's interior.
inline constexpr int kViewerWidth = 78;
inline constexpr int kViewerHeight = 21;

enum TruncationReasonCode : uint8_t {
  kLoadedWhole = 0,
  kMemoryShort = 1,   // "Zbyt wielki rozmiar pliku. ..."
  kTooManyLines = 2,  // "Zbyt wiele linii w pliku.  ..."
};

// Program-wide state of the viewer's text and its display settings.
struct TextState {
  std::string FileName;            // as given on the command line or by the file dialog
  bool FileLoaded = false;
  std::vector<std::string> LineStore;  // LineCount lines, unconverted; "" = empty line
  int LineCount = 0;
  uint8_t TruncationReason = kLoadedWhole;
  StandardCode FileStandard = kMazovia;
  StandardCode ScreenStandard = kMazovia;
  bool TabExpansion = true;
  uint8_t TabWidth = 8;            // 2..8
};
extern TextState text;
void ResetTextState();

// ---- loading -------------------------------------------------------------------------

// Splits bytes into lines by the rules above, a chunk at a time, so that a file is read
// in blocks and never held whole. Feed the chunks in order, then Finish.
class LineScanner {
 public:
  // Called for every completed line (at most 255 bytes); returning false stops the scan.
  using Sink = bool (*)(void* ctx, std::string_view line);
  LineScanner(Sink sink, void* ctx) : sink_(sink), ctx_(ctx) {}
  // False once the text has ended (Ctrl-Z seen) or the sink stopped the scan.
  bool Feed(std::span<const uint8_t> bytes);
  // Delivers the last line if one is open. Call once after the last chunk.
  void Finish();
  bool Stopped() const { return stopped_; }

 private:
  bool Emit();
  Sink sink_;
  void* ctx_;
  std::string line_;
  bool open_ = false;      // bytes of a line have been read since the last line end
  bool afterCr_ = false;   // the previous byte ended a line with CR
  bool ended_ = false;     // Ctrl-Z seen
  bool stopped_ = false;   // the sink asked to stop
};

// Loads lines from a byte stream into `st` as LoadTextFile does: before each line is
// stored, the memory still free (largestFree minus what the stored lines took) is tested
// against kMemoryReserve, then the count against kMaxLines. Sets LineStore, LineCount and
// TruncationReason (FileLoaded is the caller's). Used by LoadTextFile and by the fuzzer.
void LoadLines(std::span<const uint8_t> bytes, uint64_t largestFree, TextState& st);

// Reads st.FileName into st.LineStore. FileLoaded false if the file cannot be opened; a
// read error in the middle keeps the lines read so far. The memory figure is
// platform::LargestFreeBlock() at the start of the load.
void LoadTextFile(TextState& st = text);
// The same with an explicit memory figure (tests, benchmarks).
void LoadTextFileWithMemory(TextState& st, uint64_t largestFree);
// Releases the loaded lines; LineCount becomes 0.
void FreeLines(TextState& st = text);

// ---- display -------------------------------------------------------------------------

// Every tab byte (9) replaced by `width` blanks (no tab stops); the result is cut at 255.
std::string ExpandTabs(std::string_view line, int width);
// The bytes one viewer row shows for line i at horizontal offset dx: tabs expanded as
// the settings say, converted from FileStandard to ScreenStandard, then at most `width`
// bytes from column dx, never beyond column 128. Empty for i outside the loaded lines.
std::string RowText(const TextState& st, int i, int dx, int width = kViewerWidth);

// The tab dialog's choice: 0 leaves tabs as they are; k = 1..7 expands to k + 1 blanks.
int TabChoiceOf(const TextState& st);
void ApplyTabChoice(TextState& st, int choice);

// ---- messages (Mazovia; byte 3 centres a line, byte 13 breaks it) ------------------------

inline constexpr std::string_view kMsgMissingFile = MZ("Brak pliku ");
inline constexpr std::string_view kMsgFileTooBig =
    MZ("Zbyt wielki rozmiar pliku. Prezentacja pliku niekompletnego.");
inline constexpr std::string_view kMsgTooManyLines =
    MZ("Zbyt wiele linii w pliku.  Prezentacja pliku niekompletnego.");

// a-z turned into A-Z, every other byte unchanged (window titles and messages).
std::string UpperAscii(std::string_view s);
// Byte 3 + "Brak pliku " + the upper-cased name (an information box).
std::string MissingFileMessage(std::string_view fileName);
// The information message for a truncation reason; empty for kLoadedWhole.
std::string_view TruncationMessage(uint8_t reason);

// ---- names -----------------------------------------------------------------------------

// Opens a file for reading as DOS names it: a name ending in the "." of an empty
// extension also finds the file without that ".". Directories are refused. The
// descriptor, or -1 with errno set.
int OpenDosPath(const std::string& path);

// The path of an entry of `dir` whose name equals `name` without regard to ASCII case
// (an exact match preferred); nullopt if there is none. `dir` empty means ".".
std::optional<std::string> FindNameNoCase(std::string_view dir, std::string_view name);

}  // namespace textconv

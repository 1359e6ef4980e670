// Context help of the lessons: the keyword index of TV.HYP (loaded once at start-up), the
// marking of index keywords in lesson lines as links, the links of the page on screen and
// the help window that shows the page of a link.
//
// Workflow of one lesson line: MarkHelpLinks inserts a backquote before and after each
// linked keyword and appends the keywords' page offsets to HelpLinkTable; the text writer
// draws the line and records each link's rectangle in the same left-to-right order; the
// page's input loop hit-tests presses against the rectangles and calls ShowHelpPage.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tvtutor/help/help_format.h"

namespace tvt {

constexpr int kMaxPageLinks = 50;   // links on one page
constexpr uint8_t kLinkMark = help::LinkMark;  // the backquote

struct HelpLink {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t pageOffset = 0;
};

struct HelpLinkTable {
  std::array<HelpLink, kMaxPageLinks + 1> links{};  // entries 1..50
  uint8_t offsetCount = 0;  // page offsets assigned (hit-testing uses this one)
  uint8_t rectCount = 0;    // rectangles recorded
  void Clear() { offsetCount = rectCount = 0; }
  // The first link 1..offsetCount whose rectangle holds (x, y) strictly inside; 0 = none.
  uint8_t HitTest(int16_t x, int16_t y) const;
};

struct HelpState {
  help::HelpIndex Index;
  HelpLinkTable Links;
};
HelpState& Help();
void ResetHelp();

// Reads TV.HYP's index; help stays off (count 0) when the file is missing or foreign.
void LoadHelpIndex();

// The 1-based position of the first occurrence of `keyword` in `text` when it stands as a
// whole word (delimited by blanks, the text's ends, " ( ) , . < > [ ] ~); 0 otherwise.
// Only the first occurrence is looked at.
size_t FindKeyword(std::string_view keyword, std::string_view text);

// Marks the index keywords of a line as links (see above) and appends their page offsets.
void MarkHelpLinks(std::string& line);

// The help window of link n of HelpLinkTable; waits until it is closed and leaves the
// screen as it found it.
void ShowHelpPage(uint8_t n, int16_t emphasisColour);

}  // namespace tvt

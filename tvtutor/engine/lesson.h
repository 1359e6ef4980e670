// The lesson page interpreter: the lesson screen, the command set shared with the test
// engine, and a page's waiting for the user.
//
// A lesson: LoadScript draws the lesson screen; page 1 runs; each page executes its lines
// up to END_OF_PAGE (PICTURE failing and GOTO_PAGE end it early), then waits and returns
// the page the user chose, 0 to leave.
#pragma once
#include <cstdint>
#include <string_view>

namespace tvt {

// Actions of the lesson input.
enum LessonAction : uint8_t {
  kNoAction = 0,
  kLeaveLesson = 1,   // "MENU", Esc
  kPreviousArea = 2,  // icon button, left arrow
  kNextArea = 3,      // icon button, right arrow
  kNextPage = 4,      // "Kontynuacja", Enter, Page Down
  kPrint = 5,         // "DRUKUJ", Alt+D
  kPreviousSection = 6,  // "<<<", Page Up
  kSlider = 14,       // the right button on "Kontynuacja"
};

struct LessonInput {
  uint8_t action = kNoAction;
  uint8_t area = 0;  // hot area pressed
  uint8_t link = 0;  // help link pressed
  uint8_t button = 3;  // EventButton of a press
};

// What the lesson and the test screen share, drawn from scratch with the display blanked
// and the pointer hidden (the callers end both): the grey page, the blue bar with the
// topic's title box and "MENU" as button 1.
void DrawBlockFrame(std::string_view title);
void DrawLessonScreen(std::string_view title);
void RunLesson(std::string_view topic);
uint16_t RunPage(uint16_t page);
// Carries out one command line. PICTURE failing and GOTO_PAGE leave the page they end
// with in Engine().PageResult.
void ExecuteCommand(std::string_view line);
LessonInput ReadLessonInput();

// Runs the lines of the page that starts at Engine().CurrentLine with `execute` up to its
// END_OF_PAGE (or the script's end). A line that ends the page early (PICTURE failing,
// GOTO_PAGE) gives the page it chose; otherwise -1.
int ExecutePageLines(void (*execute)(std::string_view line));

// The value of an integer argument's y clipped to the page area's bottom row.
constexpr int16_t ClipY(int16_t y) { return y > 429 ? int16_t{429} : y; }

}  // namespace tvt

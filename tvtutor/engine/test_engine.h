// The test block: a topic test asks a block of questions (10 unless the script says
// otherwise) drawn at random from the topic's test script, page 1 first; the general
// test asks single questions of topics chosen at random. A question page runs through
// the page interpreter with the five test commands and a TEXT that writes into the
// answer blocks; the user answers with the numbered buttons or Alt+1..Alt+4.
//
// Road of a topic test: the test menu clears the series counters and calls RunTest;
// LoadScript draws the test screen (DrawTestScreen); each question shows the progress
// gauge, runs AskQuestion and judges the answer; at the end the topic's statistics are
// written and the statistics chart is shown.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tvtutor/engine/topics.h"

namespace tvt {

struct TopicResult {
  uint16_t Right = 0;
  uint16_t Asked = 0;
};

struct TestState {
  uint16_t QuestionsToAsk = 10;
  uint16_t AskedInBlock = 0;
  uint16_t RightInBlock = 0;
  uint16_t TotalAsked = 0;
  uint16_t TotalRight = 0;
  uint8_t GeneralTestLength = 10;  // 5..200
  uint8_t AnswerCount = 0;         // the highest answer number of the question page
  uint8_t CorrectAnswer = 0;
  uint8_t CurrentAnswer = 0;       // 0: question text; n: answer block n is written
  std::array<int16_t, 5> AnswerY{0, 175, 235, 295, 355};  // [1..4]: next line of block n
  bool TestAborted = false;
  bool PerTopicTest = true;
  bool TestScreenDrawn = false;
  // Results of the run of the program, by topic entry 1..22 ([0] unused).
  std::array<TopicResult, engine::TopicCount + 1> TopicStats{};
  std::array<bool, engine::TopicCount + 1> TopicDone{};
};

TestState& Tests();
void ResetTests();        // everything, as at program start
void ClearTopicStats();   // TopicStats and TopicDone only

// Actions of the test input.
enum TestAction : uint8_t {
  kTestNone = 0,
  kTestLeave = 1,   // "MENU", Esc
  kTestInfo = 2,    // "INFO...", Alt+I
  kTestAnswer1 = 3, // answers 1..4 are actions 3..6
};

struct TestInput {
  uint8_t action = kTestNone;
  uint8_t area = 0;    // hot area pressed
  uint8_t button = 3;  // EventButton of a press
};

// True unless the user left the run.
bool RunTest(std::string_view topic);
void RunGeneralTest();
// 0 when the run is to stop, otherwise p + 1 (or the page a GOTO_PAGE named).
uint16_t AskQuestion(uint16_t p);
// One line of a question page: the test commands here, every other through ExecuteCommand.
void ExecuteTestCommand(std::string_view line);
TestInput ReadTestInput();
void ShowWrongAnswer(uint8_t c);
// Every pixel of the rectangle (edges included) whose colour is not `keep` becomes `to`.
void RecolourRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t keep, uint8_t to);
void ShowTestInfo(uint16_t toAsk, uint16_t right, uint16_t wrong, uint16_t asked,
                  uint16_t totalRight, uint16_t totalWrong, uint16_t length);
// The gauge at the right edge; f in 0..1.
void ShowProgress(double f);
void DrawTestScreen(std::string_view title);

constexpr uint32_t kTestInfoMemory = 65000;

}  // namespace tvt

#include <gtest/gtest.h>

#include "platform/mazovia.h"
#include "platform/platform.h"

TEST(Console, MazoviaTextLeavesAsUtf8WithTheTerminalsLineEnds) {
  testing::internal::CaptureStdout();
  platform::ConsoleWrite("\r\n");
  platform::ConsoleLine(MZ("Przepełnienie pamięci operacyjnej."));
  platform::ConsoleWrite(MZ(" Zażółć\r"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\nPrzepełnienie pamięci operacyjnej.\n Zażółć\r");
}

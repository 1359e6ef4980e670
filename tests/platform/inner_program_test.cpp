// A program started inside the process (the page's companions): the starter's platform
// state is put aside for the run and comes back whole, whatever the inner program did.
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/graph.h"
#include "platform/keys.h"

namespace platform {
namespace {

class InnerProgramTest : public HeadlessTest {};

TEST_F(InnerProgramTest, TheStartersScreenKeysAndGraphicsComeBack) {
  StartWith("key Esc\n");
  gfx::SetColour(4);
  gfx::SetViewport(10, 20, 300, 200, true);
  gfx::PutPixel(5, 5, 9);                    // (15, 25) on the screen
  input::PushKey(key::Enter);               // still to be read after the inner run
  const std::vector<uint8_t> pixels = TheScreen().pixels;

  BeginInnerProgram();
  EXPECT_EQ(TheScreen().mode, VideoMode::Text);
  EXPECT_FALSE(InGraphics());
  EXPECT_FALSE(input::KeysPending());
  Start(0, nullptr, "INNER");
  ASSERT_TRUE(EnterGraphics(VideoMode::Mcga320x200x256));
  gfx::SetColour(1);
  gfx::ClearDevice();
  input::PushKey(key::F1);
  EXPECT_EQ(ReadKey(), key::F1);
  Shutdown();
  EndInnerProgram();

  EXPECT_EQ(ProgramName(), "TEST");
  EXPECT_TRUE(InGraphics());
  EXPECT_EQ(TheScreen().mode, VideoMode::Vga640x480x16);
  EXPECT_EQ(TheScreen().pixels, pixels);
  EXPECT_EQ(gfx::GetColour(), 4);
  EXPECT_EQ(gfx::State().view.x1, 10);
  EXPECT_EQ(gfx::GetPixel(5, 5), 9);
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), key::Enter);
  EXPECT_EQ(ReadKey(), key::Esc);            // the starter's own script goes on
}

TEST_F(InnerProgramTest, NestedRunsUnwindInOrder) {
  StartWith("");
  gfx::SetColour(2);
  BeginInnerProgram();
  Start(0, nullptr, "MIDDLE");
  ASSERT_TRUE(EnterGraphics(VideoMode::Vga640x480x16));
  gfx::SetColour(3);
  BeginInnerProgram();
  Start(0, nullptr, "INNER");
  gfx::SetColour(5);
  Shutdown();
  EndInnerProgram();
  EXPECT_EQ(ProgramName(), "MIDDLE");
  EXPECT_EQ(gfx::GetColour(), 3);
  Shutdown();
  EndInnerProgram();
  EXPECT_EQ(ProgramName(), "TEST");
  EXPECT_EQ(gfx::GetColour(), 2);
}

}  // namespace
}  // namespace platform

// A headless run inside the test process: settings isolated from the environment, an
// input script in a temporary directory, the platform reset afterwards.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    char tmpl[] = "/tmp/tvt_platform_XXXXXX";
    dir_ = mkdtemp(tmpl);
    for (const char* name : {"TVT_INPUT", "TVT_SHOT", "TVT_TONES", "TVT_CLOCK", "TVT_MEMORY",
                             "TVT_INPUT_TEST", "TVT_SHOT_TEST", "TVT_TONES_TEST"})
      Set(name, std::nullopt);
    Set("TVT_VIDEO", "headless");
  }
  ~HeadlessTest() override {
    ResetPlatform();
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
  }

  void Set(const std::string& name, std::optional<std::string> value) {
    settings_.push_back(std::make_unique<ScopedSetting>(name, std::move(value)));
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Starts the program TEST with `script` as its input, in 640x480 graphics.
  void StartWith(const std::string& script, const char* setting = "TVT_INPUT") {
    std::ofstream(Path("input.txt")) << script;
    Set(setting, Path("input.txt"));
    Start(0, nullptr, "TEST");
    ASSERT_TRUE(EnterGraphics(VideoMode::Vga640x480x16));
  }

  std::string dir_;
  std::vector<std::unique_ptr<ScopedSetting>> settings_;
};

}  // namespace platform

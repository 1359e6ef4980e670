#include "textconv/dcf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"

namespace textconv {
namespace {

namespace fs = std::filesystem;

TEST(ParseDcf, LastByteOrNotConfigured) {
  struct Case {
    std::string bytes;
    StandardCode want;
  } cases[] = {
      {"", kNoStandard},          {"\x06", kLatin2},     {"abc\x0A", kIsoLatin2},
      {"\x01", kNormalny},        {std::string("\x06\x00", 2), kNoStandard}, {"\x0B", kNoStandard},
      {"\xFF", kNoStandard},      {"\x02\x07\x03", kCsk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(ParseDcf({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()}),
              c.want);
  }
}

// Runs in a scratch directory as the current directory; puts the old one back.
class DcfSearch : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dcf_test.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::create_directories(dir_ + "/cwd");
    fs::create_directories(dir_ + "/p1");
    fs::create_directories(dir_ + "/p2");
    fs::current_path(dir_ + "/cwd");
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  void Put(const std::string& rel, const std::string& bytes) {
    std::ofstream(dir_ + "/" + rel, std::ios::binary) << bytes;
  }
  std::string dir_;
  fs::path old_;
};

TEST_F(DcfSearch, CurrentDirectoryThenPathInOrder) {
  const std::string path = dir_ + "/none:" + dir_ + "/p1:" + dir_ + "/p2";
  EXPECT_EQ(FindDcf(path), "RASTROW.DCF");  // nowhere: the plain name once more

  Put("p2/RASTROW.DCF", "\x07");
  EXPECT_EQ(FindDcf(path), dir_ + "/p2/RASTROW.DCF");
  Put("p1/rastrow.dcf", "\x06");
  EXPECT_EQ(FindDcf(path), dir_ + "/p1/rastrow.dcf");
  Put("cwd/Rastrow.DCF", "\x03");
  EXPECT_EQ(FindDcf(path), "Rastrow.DCF");
}

TEST_F(DcfSearch, ReadUiStandardSetting) {
  platform::ScopedSetting path("PATH", dir_ + "/p1");
  EXPECT_EQ(ReadUiStandardSetting(), kNoStandard);
  Put("p1/RASTROW.DCF", "");
  EXPECT_EQ(ReadUiStandardSetting(), kNoStandard);  // empty
  Put("p1/RASTROW.DCF", std::string(100000, '\x01') + "\x06");
  EXPECT_EQ(ReadUiStandardSetting(), kLatin2);
  Put("cwd/RASTROW.DCF", "\x2A");  // the first one found counts, even when out of range
  EXPECT_EQ(ReadUiStandardSetting(), kNoStandard);
}

// A FIFO found as RASTROW.DCF is no setting, and looking at it does not block.
TEST_F(DcfSearch, FifoIsNoSetting) {
  platform::ScopedSetting path("PATH", dir_ + "/p1");
  ASSERT_EQ(::mkfifo((dir_ + "/cwd/RASTROW.DCF").c_str(), 0600), 0);
  EXPECT_EQ(ReadUiStandardSetting(), kNoStandard);
}

}  // namespace
}  // namespace textconv

// TVTUTOR's folders are layers, each including only the ones below it:
//   shell -> engine -> help, print, intro -> toolkit -> platform
// (help, print and intro stand side by side and do not include one another).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

TEST(Layers, EveryIncludePointsDown) {
  const std::map<std::string, int> rank = {{"shell", 4}, {"engine", 3}, {"help", 2},
                                           {"print", 2}, {"intro", 2},  {"toolkit", 1}};
  const std::filesystem::path root = TVT_SOURCE_DIR "/tvtutor";
  int files = 0;
  for (const auto& [folder, r] : rank) {
    for (const auto& e : std::filesystem::directory_iterator(root / folder)) {
      ++files;
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string mark = "#include \"tvtutor/";
        if (line.rfind(mark, 0) != 0) continue;
        const std::string target = line.substr(mark.size(), line.find('/', mark.size()) - mark.size());
        const auto it = rank.find(target);
        if (it == rank.end() || target == folder) continue;
        EXPECT_LT(it->second, r) << e.path().string() << ":" << n << ": " << folder
                                 << " includes " << target << ", which is not below it";
      }
    }
  }
  EXPECT_GT(files, 20);
}

}  // namespace

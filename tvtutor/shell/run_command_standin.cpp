// Stand-in for the shell's RunCommand until the real module arrives: the line through
// the system shell, waiting for it; nothing is reported.
#include <cstdlib>
#include <string>
#include <string_view>

namespace tvt {
void RunCommand(std::string_view program, std::string_view parameters) {
  const std::string line = std::string(program) + " " + std::string(parameters);
  [[maybe_unused]] int status = std::system(line.c_str());
}
}  // namespace tvt

// Running an outside program through the command interpreter named by COMSPEC.
#pragma once
#include <string_view>

namespace tvt {

void RunCommand(std::string_view program, std::string_view parameters);

}  // namespace tvt

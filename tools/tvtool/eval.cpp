// tvtool eval: the engine's evaluator on the command line.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/mazovia.h"
#include "tools/tvtool/script.h"
#include "tvtutor/engine/evaluator.h"

namespace tvtool {

int Eval(const std::string& expression, const std::array<std::string, 4>& registers) {
  engine::RealRegisters regs{};
  for (size_t k = 0; k < 4; ++k) {
    if (registers[k].empty()) continue;
    char* end = nullptr;
    regs[k] = std::strtod(registers[k].c_str(), &end);
    if (*end != '\0' || !std::isfinite(regs[k])) {
      std::fprintf(stderr, "tvtool eval: --%c wants a number, not '%s'\n", char('a' + k),
                   registers[k].c_str());
      return 1;
    }
  }
  Diag diag("expression");
  std::string text;
  if (!ConvertArgument(expression, false, diag, 0, text)) {
    for (const std::string& m : diag.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
  }
  std::string upper = text;
  for (char& c : upper) c = char(mazovia::UpperCase(uint8_t(c)));
  const std::string replaced = engine::ReplaceRegisters(upper, regs);
  engine::EvalResult r;
  const int16_t integer = engine::EvalInteger(text, regs, &r);
  const engine::EvalResult real = engine::EvaluateExpression(replaced);
  std::printf("text          %s\n", mazovia::FromMazovia(replaced).c_str());
  std::printf("value         %.12g\n", real.value);
  std::printf("integer       %d\n", integer);
  std::printf("ErrorPosition %u%s\n", unsigned(r.ErrorPosition),
              r.ErrorPosition == 0 ? ""
              : r.ErrorPosition == 255 && !r.fault ? " (a zero divisor)"
              : r.fault ? " (an arithmetic fault)" : "");
  return 0;
}

}  // namespace tvtool

// The evaluator on any text: it always returns, and an error always has the value 0.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tvtutor/engine/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::RealRegisters regs{};
  // The first 32 bytes, when there are that many, are the four registers.
  if (size >= 32) {
    std::memcpy(regs.data(), data, 32);
    for (double& r : regs)
      if (!std::isfinite(r)) r = 0;
    data += 32;
    size -= 32;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::EvalResult r = engine::EvaluateExpression(text);
  if (!std::isfinite(r.value) || (r.ErrorPosition != 0 && r.value != 0)) std::abort();
  engine::EvalResult detail;
  engine::EvalInteger(text, regs, &detail);
  if (!std::isfinite(engine::EvalReal(text, regs, &detail))) std::abort();
  return 0;
}

#include "tvtutor/engine/evaluator.h"

#include <cmath>
#include <cstdio>

#include "platform/mazovia.h"

namespace engine {

namespace {

constexpr char kEnd = 0x0D;          // end of the text inside the evaluator
constexpr uint16_t kZeroDivisor = 255;
constexpr int kMaxDepth = 200;       // nesting of parentheses and functions

enum class Function : uint8_t { Abs, Sqrt, Sqr, Sin, Cos, Arctan, Ln, Log, Exp, Fact };

struct FunctionName {
  std::string_view name;
  Function f;
};
// Tried in this order: SQRT must come before SQR.
constexpr std::array<FunctionName, 10> kFunctions = {{
    {"ABS", Function::Abs},   {"SQRT", Function::Sqrt}, {"SQR", Function::Sqr},
    {"SIN", Function::Sin},   {"COS", Function::Cos},   {"ARCTAN", Function::Arctan},
    {"LN", Function::Ln},     {"LOG", Function::Log},   {"EXP", Function::Exp},
    {"FACT", Function::Fact},
}};
static_assert(kFunctions.size() == 10);

struct Parser {
  std::string_view text;
  size_t pos = 0;  // 1-based position of ch
  char ch = kEnd;
  uint16_t error = 0;
  bool fault = false;
  unsigned faults = 0;  // arithmetic faults so far
  int depth = 0;

  char At(size_t p) const { return p >= 1 && p <= text.size() ? text[p - 1] : kEnd; }

  void NextCh() {
    do {
      ++pos;
      ch = At(pos);
    } while (ch == ' ');
  }

  void SetError(size_t at) {
    error = static_cast<uint16_t>(at > 0xFFFF ? 0xFFFF : at);
    fault = false;
  }
  // An arithmetic fault at the current position.
  double Fault() {
    SetError(pos);
    fault = true;
    ++faults;
    return 0;
  }
  double Checked(double v) { return std::isfinite(v) ? v : Fault(); }

  double Expression() {
    if (++depth > kMaxDepth) {
      SetError(pos);
      --depth;
      return 0;
    }
    double v = Product();
    while (ch == '+' || ch == '-') {
      const char op = ch;
      NextCh();
      const double r = Product();
      v = Checked(op == '+' ? v + r : v - r);
    }
    --depth;
    return v;
  }

  double Product() {
    double v = Power();
    while (ch == '*' || ch == '/') {
      const char op = ch;
      NextCh();
      const unsigned faultsBefore = faults;
      const double r = Power();
      // An operand whose own evaluation faulted (an overflow, say) is 0 only as the fault's
      // stand-in: the fault stays the error, and a divisor is not taken for a zero one.
      if (faults != faultsBefore) {
        v = 0;
        continue;
      }
      if (op == '/' && r == 0) {
        error = kZeroDivisor;
        fault = false;
        return 0;
      }
      v = Checked(op == '*' ? v * r : v / r);
    }
    return v;
  }

  double Power() {
    double v = Signed();
    while (ch == '^') {
      NextCh();
      const double e = Signed();
      v = v > 0 ? Checked(std::exp(e * std::log(v))) : Fault();
    }
    return v;
  }

  double Signed() {
    if (ch == '-') {
      NextCh();
      return -Factor();
    }
    return Factor();
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  double Number() {
    const size_t start = pos;
    while (Digit(ch)) NextCh();
    if (ch == '.') {
      NextCh();
      while (Digit(ch)) NextCh();
    }
    if (ch == 'E') {
      NextCh();  // the exponent's sign, whatever it is
      NextCh();
      while (Digit(ch)) NextCh();
    }
    const size_t end = std::min(pos, text.size() + 1);
    return Convert(text.substr(start - 1, end - start));
  }

  // Decimal conversion of a number's text: digits [. digits] [E [sign] digits]. On failure
  // ErrorPosition is the 1-based index in the text of the first character that does not
  // fit (one past the end when the text stops too early).
  double Convert(std::string_view s) {
    size_t i = 0;
    auto digits = [&] {
      size_t from = i;
      while (i < s.size() && Digit(s[i])) ++i;
      return i > from;
    };
    bool ok = digits();
    if (ok && i < s.size() && s[i] == '.') {
      ++i;
      digits();
    }
    if (ok && i < s.size() && s[i] == 'E') {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      ok = digits();
    }
    if (!ok || i != s.size()) {
      SetError(i + 1);
      return 0;
    }
    const std::string copy(s);
    const double v = std::strtod(copy.c_str(), nullptr);
    return Checked(v);
  }

  static double Factorial(int n) {
    double f = 1;
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
  }

  double Apply(Function f, double x) {
    switch (f) {
      case Function::Abs: return std::fabs(x);
      case Function::Sqrt: return x < 0 ? Fault() : std::sqrt(x);
      case Function::Sqr: return Checked(x * x);
      case Function::Sin: return Checked(std::sin(x));
      case Function::Cos: return Checked(std::cos(x));
      case Function::Arctan: return std::atan(x);
      case Function::Ln: return x > 0 ? std::log(x) : Fault();
      case Function::Log: return x > 0 ? std::log(x) / std::log(10.0) : Fault();
      case Function::Exp: return Checked(std::exp(x));
      case Function::Fact: {
        const double t = std::trunc(x);
        if (!(t >= -32768 && t <= 32767)) return Fault();
        return Checked(Factorial(static_cast<int>(t)));
      }
    }
    return 0;
  }

  double Factor() {
    if (Digit(ch)) return Number();
    if (ch == '(') {
      NextCh();
      const double v = Expression();
      if (ch == ')')
        NextCh();
      else
        SetError(pos);
      return v;
    }
    for (const FunctionName& fn : kFunctions) {
      if (pos == 0 || pos > text.size() || text.substr(pos - 1, fn.name.size()) != fn.name)
        continue;
      if (++depth > kMaxDepth) {
        SetError(pos);
        --depth;
        return 0;
      }
      pos += fn.name.size() - 1;
      NextCh();
      const double x = Factor();
      --depth;
      return Apply(fn.f, x);
    }
    SetError(pos);
    return 0;
  }
};

}  // namespace

std::string RegisterText(double value) {
  if (value == 0 || !std::isfinite(value)) value = 0;  // no "-0", no text for inf/nan
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10E", value);
  std::string s = buf;
  if (s[0] != '-') s.insert(s.begin(), ' ');
  return s;
}

std::string ReplaceRegisters(std::string_view text, const RealRegisters& registers) {
  std::string s(text);
  static constexpr std::array<std::string_view, 4> kNames = {"%A", "%B", "%C", "%D"};
  for (size_t r = 0; r < kNames.size(); ++r) {
    const std::string value = RegisterText(registers[r]);
    for (size_t at = s.find(kNames[r]); at != std::string::npos; at = s.find(kNames[r]))
      s.replace(at, 2, value);
  }
  return s;
}

EvalResult EvaluateExpression(std::string_view text) {
  std::string s(text);
  if (!s.empty() && s[0] == '.')
    s.insert(s.begin(), '0');
  else if (!s.empty() && s[0] == '+')
    s.erase(s.begin());
  Parser p;
  p.text = s;
  p.NextCh();
  EvalResult r;
  r.value = p.Expression();
  if (p.error == 0 && p.ch != kEnd) p.SetError(p.pos);
  r.ErrorPosition = p.error;
  r.fault = p.error != 0 && p.fault;
  if (r.ErrorPosition != 0) r.value = 0;
  return r;
}

int16_t EvalInteger(std::string_view text, const RealRegisters& registers, EvalResult* detail) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(mazovia::UpperCase(static_cast<unsigned char>(c)));
  EvalResult r = EvaluateExpression(ReplaceRegisters(upper, registers));
  const double rounded = std::round(r.value);  // halves away from zero
  int16_t out = 0;
  if (rounded >= -32768 && rounded <= 65535) {
    out = static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(rounded)));
  } else {
    r.ErrorPosition = static_cast<uint16_t>(text.size() + 1);
    r.fault = true;
    r.value = 0;
  }
  if (detail) *detail = r;
  return out;
}

double EvalReal(std::string_view text, const RealRegisters& registers, EvalResult* detail) {
  const EvalResult r = EvaluateExpression(ReplaceRegisters(text, registers));
  if (detail) *detail = r;
  return r.ErrorPosition == 0 ? r.value : 0;
}

}  // namespace engine

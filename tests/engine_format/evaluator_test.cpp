#include "tvtutor/engine/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/mazovia.h"

namespace {

using engine::EvalResult;

struct Case {
  const char* text;
  double value;
  int error;  // ErrorPosition
};

TEST(Evaluator, ValuesAndErrorPositions) {
  const Case cases[] = {
      {".5*4", 2, 0},        {"+7", 7, 0},            {"2*+7", 0, 3},
      {"SQRT16", 4, 0},      {"SQRT(16)", 4, 0},      {"SQR3", 9, 0},
      {"FACT5", 120, 0},     {"FACT(-3)", 1, 0},      {"FACT4.9", 24, 0},
      {"(1+2", 0, 5},        {"(1+2)3", 0, 6},        {"1/0", 0, 255},
      {"1/0*3", 0, 255},     {"5*0", 0, 0},           {"SINX", 0, 4},
      {"SINX+1", 0, 4},      {"2^3^2", 64, 0},        {"2*3^2", 18, 0},
      {"8/2/2", 2, 0},       {"2^-1", 0.5, 0},        {"-2*-3", 6, 0},
      {"1.5E+2", 150, 0},    {"2E3", 2000, 0},        {"2E", 0, 3},
      {"1 2", 0, 2},         {"1+ 2", 3, 0},          {"ABS(0-4)+COS0", 5, 0},
      {"ARCTAN0+EXP0", 1, 0}, {"", 0, 1},             {"(", 0, 2},
      {"1/(2-2)+SQR", 0, 12},  // a later error replaces the zero divisor
      {"Q", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const EvalResult r = engine::EvaluateExpression(c.text);
    EXPECT_EQ(r.ErrorPosition, c.error);
    EXPECT_NEAR(r.value, c.value, 1e-9);
  }
  EXPECT_NEAR(engine::EvaluateExpression("LOG1000").value, 3, 1e-12);
  EXPECT_NEAR(engine::EvaluateExpression("SIN(3.14159265358979/2)").value, 1, 1e-12);
}

// Faults that would stop the original program are reported, with the value 0.
TEST(Evaluator, ArithmeticFaultsAreErrors) {
  for (const char* text : {"LN0", "LOG(0-1)", "SQRT(0-4)", "0^2", "(0-2)^2", "-2^2",
                           "EXP1000", "FACT171", "FACT40000", "9E300*9E300", "1E999",
                           "1/(9E300*9E300)", "1/EXP1000", "2/LN0*3"}) {
    SCOPED_TRACE(text);
    const EvalResult r = engine::EvaluateExpression(text);
    EXPECT_NE(r.ErrorPosition, 0);
    EXPECT_TRUE(r.fault);
    EXPECT_EQ(r.value, 0);
  }
  EXPECT_FALSE(engine::EvaluateExpression("1/0").fault);
  // A zero divisor after an earlier fault is the later error, and replaces it.
  EXPECT_EQ(engine::EvaluateExpression("LN0+1/0").ErrorPosition, 255);
  // Deep nesting is refused, never a stack overflow.
  EXPECT_NE(engine::EvaluateExpression(std::string(5000, '(') + "1").ErrorPosition, 0);
  EXPECT_NE(engine::EvaluateExpression(std::string(3000, 'S') + "QRT4").ErrorPosition, 0);
}

TEST(Evaluator, RegisterText) {
  EXPECT_EQ(engine::RegisterText(1.5), " 1.5000000000E+00");
  EXPECT_EQ(engine::RegisterText(-0.25), "-2.5000000000E-01");
  EXPECT_EQ(engine::RegisterText(0), " 0.0000000000E+00");
  EXPECT_EQ(engine::RegisterText(-0.0), " 0.0000000000E+00");
  EXPECT_EQ(engine::RegisterText(123456.789).size(), 17u);
  EXPECT_EQ(engine::ReplaceRegisters("%A*2+%B", {1.5, -0.25, 0, 0}),
            " 1.5000000000E+00*2+-2.5000000000E-01");
}

TEST(Evaluator, EntryPoints) {
  const engine::RealRegisters regs = {1.5, 2, -3, 0.25};
  EXPECT_EQ(engine::EvalInteger("%A*2", regs), 3);
  EXPECT_EQ(engine::EvalInteger("%a*2", regs), 3);  // upper-cased first
  EXPECT_EQ(engine::EvalInteger("sqrt16", regs), 4);
  EXPECT_EQ(engine::EvalInteger("2.5", regs), 3);   // halves away from zero
  EXPECT_EQ(engine::EvalInteger("-2.5", regs), -3);
  EXPECT_EQ(engine::EvalInteger("%C*%D", regs), -1);  // -0.75
  EXPECT_EQ(engine::EvalInteger("65535", regs), -1);  // taken as 16 bits
  {
    EvalResult r;
    EXPECT_EQ(engine::EvalInteger("70000", regs, &r), 0);
    EXPECT_TRUE(r.fault);
  }
  EXPECT_DOUBLE_EQ(engine::EvalReal("%A+%B", regs), 3.5);
  EXPECT_EQ(engine::EvalReal("%A/0", regs), 0);  // an error gives 0
  EXPECT_EQ(engine::EvalReal("%a", regs), 0);    // EvalReal does not upper-case
  // The Polish small letters are upper-cased too: a function name never contains them,
  // so the error stays at the same place.
  EvalResult r;
  engine::EvalInteger(MZ("ąBS1"), regs, &r);
  EXPECT_EQ(r.ErrorPosition, 1);
}

}  // namespace

// The expression evaluator of the script engine: real arithmetic with + - * / ^,
// parentheses, the ten standard functions and the four real registers %A..%D.
//
// Grammar (operators of one level from the left):
//   Expression := Product { ("+" | "-") Product }
//   Product    := Power { ("*" | "/") Power }
//   Power      := Signed { "^" Signed }          a ^ b = exp(b * ln a)
//   Signed     := "-" Factor | Factor
//   Factor     := number | "(" Expression ")" | function Factor
// A "+" is accepted only as the first character of the whole text, a "." there gets a "0"
// in front. The evaluator never stops the program: a syntax error, a zero divisor (255)
// and an arithmetic fault (logarithm or power of a number <= 0, square root of a negative
// number, overflow, a FACT argument outside 16 bits) all end up in ErrorPosition, and an
// expression with an error has the value 0.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A, B, C, D.
using RealRegisters = std::array<double, 4>;

struct EvalResult {
  double value = 0;
  uint16_t ErrorPosition = 0;  // 0: valid
  bool fault = false;          // the error is an arithmetic fault, not a fault of the text
};

// The text as the engine writes a register into an expression: 17 characters, a minus or
// a blank, one digit, '.', ten digits, 'E', the exponent's sign and two digits.
std::string RegisterText(double value);

// Every "%A" (then "%B", "%C", "%D") replaced by the register's text.
std::string ReplaceRegisters(std::string_view text, const RealRegisters& registers);

// The evaluation proper, on text that is already upper-cased and has its registers
// replaced.
EvalResult EvaluateExpression(std::string_view text);

// Upper-cases the text, replaces the registers, evaluates and rounds (halves away from
// zero) to 16 bits; results in -32768..65535 are taken as 16-bit patterns, others are a
// fault with the value 0.
int16_t EvalInteger(std::string_view text, const RealRegisters& registers,
                    EvalResult* detail = nullptr);

// Replaces the registers in the already upper-cased text and evaluates; 0 on any error.
double EvalReal(std::string_view text, const RealRegisters& registers,
                EvalResult* detail = nullptr);

}  // namespace engine

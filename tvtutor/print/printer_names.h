// The printing methods the options screen offers.
#pragma once
#include <cstdint>
#include <string>

namespace tvt {

// The name of printer type 1..8 (Mazovia); for any other value `text` is left unchanged.
void PrinterTypeName(uint8_t type, std::string& text);
std::string PrinterTypeName(uint8_t type);

}  // namespace tvt

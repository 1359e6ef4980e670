#include "tvtutor/version.h"

#include "platform/mazovia.h"

namespace tvt {
const std::string_view kStartLine = MZ(" EKRANOWID - odbiorniki telewizyjne, program edukacyjny. Uruchamianie...");
const std::string_view kMakerLine = MZ("Pracownia Dydaktyczna EKRANOWID  2026");
}  // namespace tvt

#include "tvtutor/print/printer_names.h"

#include <string_view>

#include "platform/mazovia.h"

namespace tvt {

namespace {
// By PrinterType: 1, 3, 6 PCL raster; 2, 4 8-pin bit image; 5 colour PCL; 7 the
// print-screen service; 8 the external driver PRINTER.DRV.
constexpr std::string_view kPrinterNames[8] = {
    MZ("HP LaserJet II/III"), MZ("EPSON FX-80"),    MZ("HP DeskJet 500"),
    MZ("IBM Proprinter"),     MZ("PaintJet"),       MZ("EPSON EPL-4x00"),
    MZ("Przerwanie 05H"),     MZ("Sterownik zewnętrzny"),
};
}  // namespace

void PrinterTypeName(uint8_t type, std::string& text) {
  if (type >= 1 && type <= 8) text = kPrinterNames[type - 1];
}

std::string PrinterTypeName(uint8_t type) {
  std::string s;
  PrinterTypeName(type, s);
  return s;
}

}  // namespace tvt

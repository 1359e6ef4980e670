// Converts one file with TEKSLAD's conversion (the code path of the conversion command),
// for the whole-process comparison in bench/convert.sh:
//   bench_convert_driver SOURCE TARGET [FROM TO]   (standard codes; default 6 -> 10)
// The target must not exist. Exit status 0 when the whole file was written.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "textconv/convert.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "--benchmark", 11) == 0) {
    std::puts("bench_convert_driver: run through bench/convert.sh");
    return 0;
  }
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: %s SOURCE TARGET [FROM TO]\n", argv[0]);
    return 2;
  }
  textconv::StandardCode from = textconv::kLatin2, to = textconv::kIsoLatin2;
  if (argc == 5) {
    from = static_cast<textconv::StandardCode>(std::atoi(argv[3]));
    to = static_cast<textconv::StandardCode>(std::atoi(argv[4]));
  }
  textconv::ConvertResult r = textconv::ConvertFileTo(argv[1], argv[2], from, to);
  if (r.status != textconv::ConvertStatus::Converted) {
    std::fprintf(stderr, "%s: conversion failed (status %d, %s)\n", argv[0],
                 static_cast<int>(r.status), std::strerror(r.error));
    return 1;
  }
  return 0;
}

// TEKSLAD [file]: the viewer and converter of Polish text files; TEKSLAD --help for the
// command line that detects and converts files without the viewer.
#include "textconv/app.h"
#include "textconv/cli.h"

int main(int argc, char** argv) {
  if (textconv::IsCommandLine(argc, argv)) return textconv::RunCommandLine(argc, argv);
  return tekslad::Main(argc, argv);
}

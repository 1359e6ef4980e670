// TEKSLAD [file]: the viewer and converter of Polish text files.
#include "textconv/app.h"

int main(int argc, char** argv) { return tekslad::Main(argc, argv); }

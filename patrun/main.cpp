#include "patrun/patrun.h"

int main(int argc, char** argv) { return patrun::PatrunMain(argc, argv); }

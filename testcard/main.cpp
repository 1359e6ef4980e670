#include "testcard/testcard.h"

int main(int argc, char** argv) { testcard::PatternMain(argc, argv); }

#include "pcxshow/show.h"

int main(int argc, char** argv) { return pcxshow::ShowMain(argc, argv); }

#include "tvtutor/shell/tvtutor.h"

int main(int argc, char** argv) { tvt::TvtutorMain(argc, argv); }

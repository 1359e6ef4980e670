#include "textconv/textfile.h"

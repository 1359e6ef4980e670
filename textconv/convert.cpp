#include "textconv/convert.h"

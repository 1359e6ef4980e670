#include "textconv/dcf.h"

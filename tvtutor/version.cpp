// Package identity shown on the start line and the title screen.
#include "tvtutor/version.h"

// The engine cannot see the window parts above it.
#include "windows/Fonts.h"

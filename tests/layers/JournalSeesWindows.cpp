// The journal store cannot see the window parts above it.
#include "windows/SharedWindows.h"

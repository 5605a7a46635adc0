// A game cannot see the program above it.
#include "app/Program.h"

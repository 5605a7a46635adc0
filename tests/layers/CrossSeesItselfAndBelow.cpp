// A game sees its own headers, the shared window parts and the engine.
#include "cross/CrossState.h"
#include "engine/Keys.h"
#include "windows/Fonts.h"

// The shared window parts cannot see a game.
#include "cross/CrossState.h"

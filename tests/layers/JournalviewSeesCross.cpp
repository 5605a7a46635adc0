// The journal's window, at the games' floor, cannot see a game.
#include "cross/CrossState.h"

// The journal's window sees no game.
#include "daycard/frmJour.h"

// A game sees its own headers, the spread screens, the menus, the shared window parts and the
// engine.
#include "cross/CrossState.h"
#include "engine/Keys.h"
#include "menus/MenuBar.h"
#include "spreads/SpreadScreen.h"
#include "windows/Fonts.h"

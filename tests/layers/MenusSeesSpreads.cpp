// The menus cannot see the spread screens that wear them.
#include "spreads/SpreadScreen.h"

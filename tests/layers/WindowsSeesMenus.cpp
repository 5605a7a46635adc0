// The shared window parts cannot see the menu bar, which is made above them.
#include "menus/MenuBar.h"

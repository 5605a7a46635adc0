// One game cannot see another.
#include "cross/CrossState.h"

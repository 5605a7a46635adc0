// The engine cannot see the journal store above it.
#include "journal/JournalStore.h"

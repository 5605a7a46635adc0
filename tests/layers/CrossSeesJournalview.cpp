// A game reaches the journal's window through the shared windows only.
#include "journalview/JournalWindow.h"

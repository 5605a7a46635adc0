// The shared window parts cannot see the journal's window, which a folder above them makes.
#include "journalview/JournalWindow.h"

#pragma once
// Helpers shared by the Qt Test programs.

namespace testsupport {

// Runs the deletions of the widgets that were closed or deleteLater()'d.
void processDeferredDeletes();

// Prints the setting that replays the process's draws when the current test function failed
// after drawing with the test seed; each Qt test class that deals cards calls it from cleanup().
void printSeedIfFailed();

}  // namespace testsupport

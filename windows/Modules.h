#pragma once
// Modules that lie with the program (lib/games/valpernoise, installed or in the build tree) and
// are loaded when first needed, so that the program starts without the Qt libraries they link:
// the statistics chart (Qt Charts) and the printer dialog (Qt Print Support).

#include <QFunctionPointer>

namespace windows {

// The function `symbol` of the module `module` ("vp_printing"), loaded at the first call and
// kept for the rest of the run; nullptr when it cannot be loaded, which is said on stderr.
QFunctionPointer moduleFunction(const char* module, const char* symbol);

}  // namespace windows

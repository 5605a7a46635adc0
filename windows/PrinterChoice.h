#pragma once
// The printer dialog lives in a module of its own, libvp_printing (Modules.h), so that the
// program starts without Qt Print Support. This header is what the program and the module share.

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace windows {

// Asks for a printer on A4, under the dialog title `title`, and runs `print` on it when the
// player accepts. The job is called `document`, and so is the PDF file that printing to a file
// proposes, in the player's home folder.
using AskPrinter = void (*)(QWidget* parent, const QString& title, const QString& document,
                            const std::function<void(QPagedPaintDevice&)>& print);
inline constexpr const char* kAskPrinter = "vpAskPrinterAndPrint";

}  // namespace windows

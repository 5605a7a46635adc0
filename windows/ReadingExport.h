#pragma once
// A reading (UTF-8 text, "\n" line breaks) saved as a text file or a PDF, or printed.

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace windows {

// Writes `text` to `path` in UTF-8; false when it cannot.
bool saveReadingAsText(const QString& path, const QString& text);
// Writes `text` to `path` as a PDF document of A4 pages; false when it cannot.
bool saveReadingAsPdf(const QString& path, const QString& text);
// Lays `text` out on the pages of `device` (a printer or a PDF writer).
void printReading(QPagedPaintDevice& device, const QString& text);

// Asks where to save `text`, as text or PDF by the name's ending, and saves it; tells the player
// when it cannot. `suggested` is the file name offered.
void askAndSaveReading(QWidget* parent, const QString& text, const QString& suggested);
// Asks for a printer and prints `text` there.
void askAndPrintReading(QWidget* parent, const QString& text);

}  // namespace windows

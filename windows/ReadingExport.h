#pragma once
// A reading saved as a text file or a PDF, printed, or its spread copied as a picture. The PDF
// and the printout lay out the page that the journal shows (ReadingPage.h) on A4 with margins;
// the text file is the reading as plain UTF-8 text.

#include <QString>

#include "windows/ReadingPage.h"

class QPagedPaintDevice;
class QWidget;

namespace windows {

// The reading as plain text (engine/GameText.h).
QString readingText(const Reading& reading);

// Writes `text` to `path` in UTF-8; false when it cannot.
bool saveReadingAsText(const QString& path, const QString& text);
// Writes `reading` to `path` as a PDF document of A4 pages; false when it cannot.
bool saveReadingAsPdf(const QString& path, const Reading& reading, const CardImages& faces);
// Lays `reading` out on the pages of `device` (a printer or a PDF writer), within margins of
// 20 mm, a paragraph never cut by the end of a page, each page numbered at its foot ("2 / 3").
void printReading(QPagedPaintDevice& device, const Reading& reading, const CardImages& faces);
// Puts the picture of the spread of `reading` on the clipboard; false when it has no card.
bool copySpreadImage(const Reading& reading, const CardImages& faces);

// Where the save dialog opens: the player's documents folder, else the home folder.
QString savingFolder();
// What a saved or printed `reading` is called, from its game and the day it was played: "La Croix
// du 19-12-2026", "Les Questions du 19-12-2026"; texts outside any game are the game's of today.
QString readingFileName(const Reading& reading);
// Asks where to save `reading`, as text or PDF by the name's ending, proposing readingFileName
// in the saving folder, and saves it; then names the file in a notice at the bottom of
// `parent`'s window (SavedNotice.h), or tells the player that it cannot.
void askAndSaveReading(QWidget* parent, const Reading& reading, const CardImages& faces);
// Asks for a printer and prints `reading` there; printed to a file, it is proposed as
// readingFileName.
void askAndPrintReading(QWidget* parent, const Reading& reading, const CardImages& faces);

}  // namespace windows

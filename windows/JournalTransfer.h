#pragma once
// "Exporter le journal…" and "Importer un journal…": the whole journal written to a file the
// player chooses while the game goes on, and the games of such a file added to the journal, each
// asked in a file dialog and told when done.

#include <QString>

#include "journal/JournalStore.h"

class QWidget;

namespace windows {

// What an export is proposed as: "Journal Valpernoise du 19-12-2026.sqlite".
QString exportFileName();
// What the player is told of the import of `file`: how many games and notes it added, or why it
// was refused.
QString importReport(const journal::ImportOutcome& outcome, const QString& file);

// Asks where to write the journal's copy, in the saving folder (ReadingExport.h), and starts
// writing it; once written, names the file in a notice at the bottom of `parent`'s window
// (SavedNotice.h), or tells the player why it could not be.
void askAndExportJournal(QWidget* parent, journal::JournalStore& store);
// Asks for a journal file, imports it and tells what it did (importReport); true when it added
// games or notes, which the journal's list then shows.
bool askAndImportJournal(QWidget* parent, journal::JournalStore& store);

}  // namespace windows

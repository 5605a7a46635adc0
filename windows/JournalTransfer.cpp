/*
 * Takes the journal out to a file and back in, between Qt's file dialogs and the JournalStore. An
 * export is only started here: its end arrives through a callback, perhaps after the asking window
 * has closed. An import has its outcome at once, which importReport() turns into the sentence
 * shown. The result of askAndImportJournal() tells the caller whether the journal gained anything.
 */
#include "windows/JournalTransfer.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "windows/ReadingExport.h"
#include "windows/SavedNotice.h"

namespace windows {

namespace {

const QString kExportTitle = QStringLiteral("Exporter le journal");
const QString kImportTitle = QStringLiteral("Importer un journal");
const QString kJournalFilter = QStringLiteral("Journal du Jeu Valpernoise (*.sqlite)");
const QString kAnyFilter = QStringLiteral("Tous les fichiers (*)");

// "1 tirage ajouté", "3 tirages ajoutés": `count` `noun` `participle`, as French agrees them.
QString counted(int count, const QString& noun, const QString& participle) {
  // French takes the plural only above 1, so 0 and 1 stay singular. The mark %3 stands twice so
  // that noun and participle agree: 3, "tirage" and "ajouté" give "3 tirages ajoutés".
  const QString plural = count > 1 ? QStringLiteral("s") : QString();
  return QStringLiteral("%1 %2%3 %4%3").arg(count).arg(noun, plural, participle);
}

}  // namespace

QString exportFileName() {
  // Hyphens part the date because a slash would be read as a folder separator in the proposed
  // name.
  return QStringLiteral("Journal Valpernoise du ") +
         QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".sqlite");
}

// The order of the checks matters: a refusal of the file comes first, then a failure to write the
// journal, and the counts are read only when neither happened.
QString importReport(const journal::ImportOutcome& outcome, const QString& file) {
  const QString name = QFileInfo(file).fileName();
  // There is no default case, so a compiler that checks enum switches can point out a refusal
  // added later without a message.
  switch (outcome.refusal) {
    case journal::ImportRefusal::None:
      break;
    case journal::ImportRefusal::NotRegular:
      return QStringLiteral("« %1 » n'est pas un fichier ordinaire : rien n'est importé.")
          .arg(name);
    case journal::ImportRefusal::Unreadable:
      return QStringLiteral("« %1 » ne peut pas être lu : rien n'est importé.").arg(name);
    case journal::ImportRefusal::Damaged:
      return QStringLiteral(
                 "« %1 » est endommagé : rien n'est importé, le journal reste tel qu'il "
                 "était.")
          .arg(name);
    case journal::ImportRefusal::OtherKind:
      return QStringLiteral(
                 "« %1 » n'est pas un journal des tirages du Jeu Valpernoise : rien "
                 "n'est importé.")
          .arg(name);
    case journal::ImportRefusal::Newer:
      return QStringLiteral(
                 "« %1 » vient d'une version plus récente du jeu : il ne peut pas être "
                 "importé.")
          .arg(name);
  }
  // This failure concerns the player's own journal, not the chosen file, so the message leaves out
  // the file's name.
  if (outcome.failed) {
    return QStringLiteral("Le journal des tirages ne peut pas être écrit : rien n'est importé.");
  }
  const journal::MergeCount& count = outcome.count;
  if (count.added == 0 && count.notesJoined == 0) {
    return QStringLiteral("« %1 » n'apporte aucun tirage nouveau : le journal les a déjà tous.")
        .arg(name);
  }
  // With 3 games added and 1 note joined the report reads "3 tirages ajoutés au journal. 1 note
  // ajoutée à des tirages déjà gardés." With 0 and 2 it begins "Aucun tirage ajouté." and goes on
  // with the two notes.
  QString report = count.added == 0
                       ? QStringLiteral("Aucun tirage ajouté.")
                       : counted(count.added, QStringLiteral("tirage"), QStringLiteral("ajouté")) +
                             QStringLiteral(" au journal.");
  if (count.notesJoined > 0) {
    report += QLatin1Char(' ') +
              counted(count.notesJoined, QStringLiteral("note"), QStringLiteral("ajoutée")) +
              QStringLiteral(" à des tirages déjà gardés.");
  }
  return report;
}

void askAndExportJournal(QWidget* parent, journal::JournalStore& store) {
  QFileDialog dialog(parent, kExportTitle, savingFolder());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kJournalFilter, kAnyFilter});
  // A name typed without an extension gets this one: "mon-journal" is returned as
  // "mon-journal.sqlite".
  dialog.setDefaultSuffix(QStringLiteral("sqlite"));
  dialog.selectFile(exportFileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // The callback can outlive the window, so it holds a QPointer, which turns null when the window
  // is deleted, and its own copy of the path. Capturing `parent` itself could leave a dangling
  // pointer.
  QPointer<QWidget> window = parent ? parent->window() : nullptr;
  const auto done = [window, path](const journal::CopyOutcome& outcome) {
    if (outcome.written) {
      if (window) showSavedNotice(window, path);
      return;
    }
    // A failure is told even when the window is gone: the box then simply has no parent. A success
    // is told only in a window that still exists.
    QMessageBox::warning(window, kExportTitle,
                         QStringLiteral("Le journal ne peut pas être écrit dans « %1 » : %2")
                             .arg(path, outcome.detail));
  };
  // False means that no export was started, so the reason is told here; usable() chooses between
  // an export already running and a journal that cannot be read.
  if (!store.exportTo(path, done)) {
    QMessageBox::warning(parent, kExportTitle,
                         store.usable()
                             ? QStringLiteral("Le journal est déjà en train d'être exporté.")
                             : QStringLiteral("Le journal des tirages ne peut pas être lu dans "
                                              "cette séance."));
  }
}

bool askAndImportJournal(QWidget* parent, journal::JournalStore& store) {
  QFileDialog dialog(parent, kImportTitle, savingFolder());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({kJournalFilter, kAnyFilter});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString path = dialog.selectedFiles().constFirst();
  const journal::ImportOutcome outcome = store.importFrom(path);
  const bool refused = outcome.refusal != journal::ImportRefusal::None || outcome.failed;
  if (refused) {
    QMessageBox::warning(parent, kImportTitle, importReport(outcome, path));
  } else {
    QMessageBox::information(parent, kImportTitle, importReport(outcome, path));
  }
  // An import that succeeds but brings nothing new also gives false, so the caller need not read
  // the list again.
  return !refused && (outcome.count.added > 0 || outcome.count.notesJoined > 0);
}

}  // namespace windows

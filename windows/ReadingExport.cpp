#include "windows/ReadingExport.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace windows {

bool saveReadingAsText(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

void printReading(QPagedPaintDevice& device, const QString& text) {
  QTextDocument document;
  document.setPlainText(text);
  document.print(&device);
}

bool saveReadingAsPdf(const QString& path, const QString& text) {
  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Le Jeu Valpernoise"));
    printReading(writer, text);
  }
  // QPdfWriter does not say whether it could write: an empty or missing file says it.
  return QFile(path).size() > 0;
}

void askAndSaveReading(QWidget* parent, const QString& text, const QString& suggested) {
  const QString pdfFilter = QStringLiteral("Document PDF (*.pdf)");
  QString filter;
  QString path = QFileDialog::getSaveFileName(
      parent, QStringLiteral("Enregistrer la lecture"), suggested,
      QStringLiteral("Texte (*.txt);;") + pdfFilter, &filter, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
                   (filter == pdfFilter && !path.endsWith(QStringLiteral(".txt")));
  if (pdf && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += ".pdf";
  const bool saved = pdf ? saveReadingAsPdf(path, text) : saveReadingAsText(path, text);
  if (!saved) {
    QMessageBox::warning(parent, QStringLiteral("Enregistrer la lecture"),
                         QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(path));
  }
}

void askAndPrintReading(QWidget* parent, const QString& text) {
  QPrinter printer;
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Imprimer la lecture"));
  if (dialog.exec() == QDialog::Accepted) printReading(printer, text);
}

}  // namespace windows

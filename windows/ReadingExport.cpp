/*
 * Turns a reading into plain text, a paged document or a clipboard image, and runs the dialogs
 * that save or print it. The PDF writer and the printer both pass through printReading, which lays
 * the page out at one fixed resolution and scales it to the device, so both follow the same
 * page-breaking rules. The save path picks text or PDF from the chosen name and tells the player
 * the outcome; the print path hands printReading as a callback to a function loaded from a
 * separate module.
 */
#include "windows/ReadingExport.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

#include "engine/GameText.h"
#include "windows/Fonts.h"
#include "windows/Modules.h"
#include "windows/PrinterChoice.h"
#include "windows/SavedNotice.h"

namespace windows {

namespace {

// The page is laid out in pixels of 96 to the inch, whatever the resolution of the device.
constexpr qreal kPageDpi = 96;
const QMarginsF kMargins(20, 20, 20, 20);  // millimetres

}  // namespace

QString readingText(const Reading& reading) {
  return QString::fromStdString(
      engine::gameText(reading.game ? &*reading.game : nullptr, reading.texts));
}

// QSaveFile writes to a temporary file and puts it in place of `path` only on commit, which also
// fails after an earlier write error; a failed save thus leaves an existing file as it was.
bool saveReadingAsText(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

void printReading(QPagedPaintDevice& device, const Reading& reading, const CardImages& faces) {
  device.setPageMargins(kMargins, QPageLayout::Millimeter);
  const std::unique_ptr<QTextDocument> document = pageDocument(reading, faces);
  // Laid out for a device of kPageDpi, whatever the screen's settings, then drawn scaled.
  QImage layoutDevice(1, 1, QImage::Format_RGB32);
  layoutDevice.setDotsPerMeterX(qRound(kPageDpi / 0.0254));
  layoutDevice.setDotsPerMeterY(qRound(kPageDpi / 0.0254));
  // Set before anything is measured, since line heights and page breaks depend on this device's
  // resolution.
  document->documentLayout()->setPaintDevice(&layoutDevice);
  // Device pixels to a layout pixel: a device of 1200 dots to the inch gives 1200 / 96 = 12.5.
  const qreal scale = device.logicalDpiY() / kPageDpi;
  const QRectF body = device.pageLayout().paintRectPixels(device.logicalDpiY());
  // The foot of each page holds its number.
  const QFont numberFont = msSansSerif(9, false, false);
  const qreal foot = 2 * QFontMetricsF(numberFont, &layoutDevice).height();
  // In layout pixels, as `foot` is; taking the foot off the height keeps the text clear of the
  // page number.
  const QSizeF page(body.width() / scale, body.height() / scale - foot);
  document->setDocumentMargin(0);
  document->setPageSize(page);
  // Needs the final page size, and may add page breaks, so pages are counted only afterwards.
  keepParagraphsWhole(*document, page.height());

  QPainter painter;
  if (!painter.begin(&device)) return;  // a file that cannot be written
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int pages = document->pageCount();
  for (int number = 0; number < pages; ++number) {
    // The device starts with its first page open; a call before page 0 would leave a blank sheet.
    if (number > 0) device.newPage();
    painter.setFont(numberFont);
    painter.drawText(QRectF(0, body.height() - foot * scale, body.width(), foot * scale),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(number + 1).arg(pages));
    // Only the text is drawn scaled; restoring brings back device pixels for the next page's
    // number.
    painter.save();
    painter.scale(scale, scale);
    // The document is one tall strip: with pages 900 high, the third shows 1800 to 2700, moved up
    // by 1800.
    const QRectF shown(QPointF(0, number * page.height()), page);
    painter.translate(0, -shown.top());
    document->drawContents(&painter, shown);
    painter.restore();
  }
}

bool saveReadingAsPdf(const QString& path, const Reading& reading, const CardImages& faces) {
  {
    // The writer lives in its own block so that it is closed before the file's size is read.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QStringLiteral("Le Jeu Valpernoise"));
    writer.setCreator(QStringLiteral("Le Jeu Valpernoise"));
    printReading(writer, reading, faces);
  }
  // QPdfWriter does not say whether it could write: an empty or missing file says it.
  return QFile(path).size() > 0;
}

bool copySpreadImage(const Reading& reading, const CardImages& faces) {
  if (!reading.game) return false;
  const QImage image = spreadImage(*reading.game, faces, 203);
  if (image.isNull()) return false;
  QGuiApplication::clipboard()->setImage(image);
  return true;
}

QString savingFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString readingFileName(const Reading& reading) {
  if (!reading.game) {
    return QStringLiteral("Le Jeu Valpernoise du ") +
           QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
  }
  const QString playedAt = QString::fromStdString(reading.game->playedAt);
  // The first ten characters hold the day: "2026-12-19" gives "19-12-2026". An unreadable date
  // falls back to today.
  QDate played = QDate::fromString(playedAt.left(10), QStringLiteral("yyyy-MM-dd"));
  if (!played.isValid()) played = QDate::currentDate();
  return QString::fromUtf8(engine::gameName(reading.game->game)) + QStringLiteral(" du ") +
         played.toString(QStringLiteral("dd-MM-yyyy"));
}

void askAndSaveReading(QWidget* parent, const Reading& reading, const CardImages& faces) {
  const QString textFilter = QStringLiteral("Texte (*.txt)");
  const QString pdfFilter = QStringLiteral("Document PDF (*.pdf)");
  // A save dialog changes the name's ending to that of the kind chosen in it.
  QFileDialog dialog(parent, QStringLiteral("Enregistrer la lecture"), savingFolder());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({textFilter, pdfFilter});
  dialog.selectFile(readingFileName(reading) + QStringLiteral(".txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().constFirst();
  // A typed ending wins over the chosen filter: "a.txt" is saved as text even under the PDF
  // filter, while a bare "a" there becomes "a.pdf".
  const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
                   (dialog.selectedNameFilter() == pdfFilter &&
                    !path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive));
  if (pdf && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += ".pdf";
  const bool saved =
      pdf ? saveReadingAsPdf(path, reading, faces) : saveReadingAsText(path, readingText(reading));
  if (!saved) {
    QMessageBox::warning(parent, QStringLiteral("Enregistrer la lecture"),
                         QStringLiteral("Le fichier « %1 » ne peut pas être écrit.").arg(path));
    return;
  }
  if (parent) showSavedNotice(parent->window(), path);
}

void askAndPrintReading(QWidget* parent, const Reading& reading, const CardImages& faces) {
  // Looked up once in the run; a null result is kept too, and printing then does nothing.
  static const auto ask = reinterpret_cast<AskPrinter>(moduleFunction("vp_printing", kAskPrinter));
  if (!ask) return;
  // Capturing by reference holds because the dialog blocks and the callback runs before `ask`
  // returns.
  ask(parent, QStringLiteral("Imprimer la lecture"), readingFileName(reading),
      [&](QPagedPaintDevice& printer) { printReading(printer, reading, faces); });
}

}  // namespace windows

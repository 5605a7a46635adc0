// The module libvp_printing: the printer dialog of Qt Print Support.

#include "windows/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

// The program finds this function by the plain name in kAskPrinter and calls it through
// AskPrinter, so its name and parameters must change together with windows/PrinterChoice.h.
extern "C" Q_DECL_EXPORT void vpAskPrinterAndPrint(
    QWidget* parent, const QString& title, const QString& document,
    const std::function<void(QPagedPaintDevice&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() == QDialog::Accepted) print(printer);
}

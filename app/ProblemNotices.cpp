#include "app/ProblemNotices.h"

#include <iostream>

#include "windows/DisplayText.h"

namespace app {

ProblemNotices::~ProblemNotices() {
  for (const QPointer<QMessageBox>& box : boxes_) delete box;
}

void ProblemNotices::report(const std::string& message) {
  std::cerr << "valpernoise: " << message << '\n';
  // Shown without waiting: the problem comes up inside a click, and the game goes on.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Le Jeu Valpernoise"),
                              windows::toQString(message), QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
  boxes_.emplace_back(box);
}

}  // namespace app

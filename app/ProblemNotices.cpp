#include "app/ProblemNotices.h"

#include <QDebug>
#include <iostream>

#include "app/ProblemWording.h"

namespace app {

ProblemNotices::~ProblemNotices() {
  for (const QPointer<QMessageBox>& box : boxes_) delete box;
}

void ProblemNotices::report(const engine::Problem& problem) {
  const QString message = problemSentence(problem);
  // A card picture has a plain face in its place: one line on standard error is enough.
  if (problem.kind == engine::ProblemKind::CardPictureUnreadable) {
    qWarning().noquote() << message;
    return;
  }
  std::cerr << "valpernoise: " << message.toStdString() << '\n';
  // Shown without waiting: the problem comes up inside a click, and the game goes on.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Le Jeu Valpernoise"), message,
                              QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
  boxes_.emplace_back(box);
}

}  // namespace app

#include "app/ProblemNotices.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "app/ProblemWording.h"

namespace app {

namespace {

// Shows `box` in front of every window of the game, centred over `over` (the window the player
// was using) within its screen's work area, and makes it the active window.
void showInFront(QMessageBox* box, QWidget* over) {
  // A message box takes its size, the whole sentence's, as it is shown: shown once out of sight
  // first, so that it can be placed at that size.
  box->setAttribute(Qt::WA_DontShowOnScreen);
  box->show();
  box->hide();
  box->setAttribute(Qt::WA_DontShowOnScreen, false);
  if (over && over->isVisible()) {
    QRect place(QPoint(), box->frameGeometry().size());
    place.moveCenter(over->frameGeometry().center());
    if (const QScreen* screen = over->screen()) {
      const QRect work = screen->availableGeometry();
      place.moveLeft(std::clamp(place.left(), work.left(), work.right() - place.width() + 1));
      place.moveTop(std::clamp(place.top(), work.top(), work.bottom() - place.height() + 1));
    }
    box->move(place.topLeft());
  }
  box->show();
  box->raise();
  box->activateWindow();
}

}  // namespace

bool ProblemNotices::KeptInFront::eventFilter(QObject* /*watched*/, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!raising_ && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)) {
    raising_ = true;
    QTimer::singleShot(0, this, &KeptInFront::raiseBoxes);
  }
  return false;
}

void ProblemNotices::KeptInFront::raiseBoxes() {
  raising_ = false;
  for (const QPointer<QMessageBox>& box : boxes_) {
    if (box && box->isVisible()) box->raise();
  }
}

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
  // Shown without waiting: the problem comes up inside a click, and the game goes on. The box
  // comes up once the click has shown its windows (the reading window comes after the engine
  // reports), so that it lies in front of them all, even on a display without a window manager,
  // where the last window shown or raised lies on top.
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Le Jeu Valpernoise"), message,
                              QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  boxes_.emplace_back(box);
  if (!keptInFront_) {
    keptInFront_ = std::make_unique<KeptInFront>(boxes_);
    qApp->installEventFilter(keptInFront_.get());
  }
  QTimer::singleShot(0, box, [box, over = QPointer<QWidget>(QApplication::activeWindow())] {
    showInFront(box, over);
  });
}

}  // namespace app

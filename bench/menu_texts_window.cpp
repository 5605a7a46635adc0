// The second start-up yardstick: a bare window that shows the menu's texts in the menu's faces,
// set up as the game sets up its fonts, under a menu bar with the titles of the menu's bar, and
// nothing else (no pictures, no game, no journal, no menu items). Set
// beside the empty window, it weighs what drawing these texts costs on its own; set beside the
// game, what the game adds to them.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>
#include <thread>

#include "app/ExitWhenShown.h"
#include "windows/Fonts.h"

int main(int argc, char* argv[]) {
  std::thread fonts(windows::useOpenTypeFonts);
  QApplication application(argc, argv);
  fonts.join();
  windows::installFontSubstitutes();
  app::ExitWhenShown::installIfAsked();

  QWidget window;
  window.setFont(windows::defaultFont());
  // The texts lie in the client area below the bar, as the menu's do.
  auto* bar = new QMenuBar(&window);
  for (const char* title : {"&Jeu", "J&ournal", "&Affichage", "A&ide"}) {
    bar->addMenu(QString::fromUtf8(title));
  }
  auto* area = new QWidget(&window);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(bar);
  layout->addWidget(area);
  window.resize(491, 377 + bar->sizeHint().height());
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::green);
  window.setPalette(colours);
  window.setAutoFillBackground(true);

  const auto addLabel = [area](const char* caption, const QRect& place) {
    auto* label = new QLabel(QString::fromUtf8(caption), area);
    label->setGeometry(place);
    return label;
  };
  addLabel("Le Jeu Valpernoise", {57, 9, 250, 25})->setFont(windows::bard(15.75, true));
  addLabel("Version PC-FR-1.0", {366, 6, 118, 16});
  addLabel("Windows95/98/2000", {366, 24, 118, 16});

  auto* frame = new QGroupBox(QStringLiteral("Votre Choix"), area);
  frame->setFont(windows::msSansSerif(8.25, true, true));
  frame->setGeometry(27, 162, 109, 148);
  int top = 21;
  for (const char* caption :
       {"Introduction", "Aide", "Les Cartes", "La Croix", "Les Questions", "Fin de Tirage"}) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
    option->setFont(windows::defaultFont());
    option->setGeometry(12, top, 91, 13);
    top += 19;
  }

  auto* text = new QLineEdit(area);
  text->setFont(windows::zurichCalligraphic(8.25, true));
  text->setText(QStringLiteral("TorvenKale - BrisolMeda - Pellicorne"));
  text->setGeometry(216, 351, 232, 16);

  window.show();
  text->setFocus();
  return QApplication::exec();
}

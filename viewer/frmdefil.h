#pragma once
// The card viewer: pages through the 27 cards in card order, each with its picture and its
// general meaning, the card back beside them.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <utility>

#include "windows/PictureBox.h"

namespace engine {
class Lancement;
}

namespace viewer {

class frmdefil : public QWidget {
  Q_OBJECT
 public:
  // Builds the design; `onReturn` runs after "Retour" has closed the viewer.
  frmdefil(engine::Lancement& lancement, std::function<void()> onReturn);

  // Opening steps: the deck in card order, card 1 shown, then the viewer made visible.
  void Load();

  // The deck slot shown, which in the viewer's deck is also the card's number.
  int CurrentCard() const { return currentCard_; }

 private:
  void nextCard();
  void previousCard();
  void returnToMenu();
  void showCurrentCard();

  engine::Lancement& lancement_;
  std::function<void()> onReturn_;
  int currentCard_ = 1;
  QWidget* area_;                  // the designed client area, below the menu bar
  windows::PictureBox* cardBack_;  // Image2
  QPlainTextEdit* meaning_;        // Text1
  windows::PictureBox* card_;      // Image1
  QPushButton* previous_;          // Command3, "Précédente"
  QPushButton* next_;              // Command1, "Suivante"
  QPushButton* back_;              // Command2, "Retour"
  QLabel* footer_;                 // Label1
};

}  // namespace viewer

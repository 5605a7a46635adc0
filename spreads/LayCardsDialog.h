#pragma once
// "Poser mes lames": the player who lays a spread with a deck of their own tells the game which
// card lies at each position. The 27 cards stand in a grid as picture buttons, named for screen
// readers as the spreads name cards; the positions to fill stand in a row below, in the order the
// game draws them. A click, or Enter, on a card lays it at the next position; a card laid, or
// already on the table, cannot be laid. "Effacer" takes the last card back, "Valider" (once every
// position is filled) accepts, "Annuler" or Escape lays nothing. The arrow keys move through the
// grid, Tab through every control.

#include <QDialog>
#include <vector>

#include "engine/GameRecord.h"
#include "engine/Laying.h"

class QLabel;
class QPushButton;

namespace engine {
class Lancement;
}

namespace windows {
class PictureBox;
}

namespace spreads {

class LayCardsDialog : public QDialog {
  Q_OBJECT
 public:
  // Asks for the cards of `laying` in `game`, whose pictures and names the run's deck gives.
  LayCardsDialog(engine::Lancement& lancement, engine::GameKind game, engine::Laying laying,
                 QWidget* parent = nullptr);

  // The cards laid so far.
  const engine::Laying& laying() const { return laying_; }
  // The button of card `card`, 1 to 27.
  QPushButton* cardButton(int card) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void lay(int card);
  void takeBack();
  // Shows the positions filled so far, the cards that can still be laid, and what comes next.
  void refresh();
  // Moves the keyboard focus from card `card` by `step` cards, past the cards that cannot be laid;
  // false when no such card lies that way.
  bool moveFocus(int card, int step);
  // Draws the cards and the positions small enough for the dialog to fit the work area.
  void fitCardsInWorkArea();
  // The cards and the positions at `percent` of their full size.
  void setCardSizes(int percent);

  engine::Lancement& lancement_;
  engine::GameKind game_;
  engine::Laying laying_;
  std::vector<QPushButton*> cards_;           // card n at index n - 1
  std::vector<windows::PictureBox*> places_;  // the positions to fill, in order
  std::vector<QLabel*> captions_;             // their roles, under them
  QLabel* prompt_;
  QPushButton* clear_;
  QPushButton* accept_;
};

// Opens "Poser mes lames" over `parent` for `positions` of `game`, the cards at the positions
// `onTable` lying already. When the player validates, the cards are laid in the run
// (Lancement::LayCards) and true is returned; otherwise nothing changes.
bool layOwnCards(engine::Lancement& lancement, engine::GameKind game, std::vector<int> positions,
                 const std::vector<int>& onTable, QWidget* parent);

}  // namespace spreads

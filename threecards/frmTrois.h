#pragma once
// Les Trois Lames: three cards drawn one at a time into a row, each read under its role (where
// you come from, where you stand, what is taking shape), the last with the meetings of the
// three, then their synthesis.

#include <functional>
#include <string>

#include "spreads/SpreadScreen.h"

class QLabel;
class QPushButton;

namespace threecards {

class frmTrois : public spreads::SpreadScreen {
  Q_OBJECT
 public:
  // A fresh screen with its design values. It deletes itself when closed; `onReturn` runs when
  // "Retour" has closed it and the reading window.
  frmTrois(engine::Lancement& lancement, windows::SharedWindows& windows,
           std::function<void()> onReturn);

  // The opening steps: shows the screen, builds the deck and places the reading window beside
  // it, loaded but hidden.
  void Load();

  // Cards drawn so far in this spread, 0 to 2 (0 again after the third).
  int drawCount() const { return drawCount_; }
  const std::string& synthesisText() const { return synthesisText_; }

 private:
  void tirageClick();
  void syntheseClick();
  // Draws position k and shows its card under its role; nothing changes when it holds no card.
  void drawCard(int k);

  int drawCount_ = 0;
  std::string synthesisText_;

  QPushButton* draw_;       // Command1, "Tirage"
  QPushButton* back_;       // Command2, "Retour"
  QPushButton* synthesis_;  // Command4, "Synthèse"
  QLabel* guidance_;        // Label2
};

}  // namespace threecards

#pragma once
// The Cross: five cards drawn one at a time into a cross, each with its reading and a guidance
// line, then the synthesis and the complements of the five cards.

#include <functional>
#include <vector>

#include "cross/CrossState.h"
#include "cross/RankAsker.h"
#include "spreads/SpreadScreen.h"

class QLabel;
class QPushButton;

namespace cross {

class frmCroix : public spreads::SpreadScreen {
  Q_OBJECT
 public:
  // A fresh screen with its design values and a fresh CrossState. It deletes itself when closed;
  // `onReturn` runs when "Retour" has closed it and the reading window.
  frmCroix(engine::Lancement& lancement, windows::SharedWindows& windows,
           std::function<void()> onReturn);

  // The opening steps: shows the screen, builds the deck and places the reading window beside
  // the Cross, loaded but hidden.
  void Load();

  // Where "Compléments" asks for the rank; nullptr restores the dialog. Not owned.
  void setRankAsker(RankAsker* asker);

  const CrossState& state() const { return state_; }

 private:
  void tirageClick();
  void syntheseClick();
  void complementsClick();

  // The positions whose cards lie on the table: the cross and the complements taken.
  std::vector<int> tablePositions() const;
  // Draws position k: a cross card (kCrossRow) or a complement (kCrossComplements).
  void DrawCrossCard(int k);

  CrossState state_;
  DialogRankAsker dialogAsker_;
  RankAsker* asker_;

  QPushButton* draw_;         // Command1, "Tirage"
  QPushButton* back_;         // Command2, "Retour"
  QPushButton* complements_;  // Command3, "Compléments"
  QPushButton* synthesis_;    // Command4, "Synthèse"
  QLabel* footer_;            // Label1
  QLabel* guidance_;          // Label2
};

}  // namespace cross

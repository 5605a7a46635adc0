#pragma once
// La Lame du jour: one card a day. The screen opens with the card face down; "Tirage", or the
// card laid from the player's own deck, gives the day's card, large, with its reading and the
// day's line beside it. Opened again the same day it shows that card and its reading at once,
// never a second draw; the next day a new card is dealt (engine/DayDeal.h).

#include <functional>
#include <string>

#include "engine/DayDeal.h"
#include "journal/DayCardSettings.h"
#include "spreads/SpreadScreen.h"

class QLabel;
class QPushButton;

namespace daycard {

class frmJour : public spreads::SpreadScreen {
  Q_OBJECT
 public:
  // A fresh screen with its design values. It deletes itself when closed; `onReturn` runs when
  // "Retour" has closed it and the reading window. `today` gives the player's local date.
  frmJour(engine::Lancement& lancement, windows::SharedWindows& windows,
          std::function<void()> onReturn, engine::Today today = engine::systemToday());

  // The opening steps, once the game has begun: shows the screen, builds the deck and places the
  // reading window beside it; today's card, when the day has one, shown at once with its
  // reading, and the game ended unkept. Otherwise the card waits face down for "Tirage" or to be
  // laid.
  void Load();

 private:
  void tirageClick();
  void cardsLaid() override;
  // Shows the day's card face up, its reading and the day's line in the reading window.
  void showDayCard(const engine::KeptDayCard& card);

  engine::Today today_;
  journal::DayCardSettings keeper_;

  QPushButton* draw_;  // Command1, "Tirage"
  QPushButton* back_;  // Command2, "Retour"
  QLabel* date_;       // Label1, the day's date
  QLabel* guidance_;   // Label2
};

// "Samedi 19 décembre 2026" for "2026-12-19"; `date` itself when it is no date.
QString spokenDate(const std::string& date);

}  // namespace daycard

#pragma once
// The Cross: five cards drawn one at a time into a cross, each with its reading and a guidance
// line, then the synthesis and the complements of the five cards.

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "cross/CrossState.h"
#include "cross/RankAsker.h"

class QLabel;
class QPushButton;

namespace engine {
class Lancement;
}

namespace windows {
class PictureBox;
class SharedWindows;
}  // namespace windows

namespace cross {

class frmCroix : public QWidget {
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
  void retourClick();
  void complementsClick();

  // Draws position k, 1 to 5 a cross card, 6 to 10 the complement of rank k - 5.
  void DrawCrossCard(int k);
  // Notes `text` in the game under `caption`, then shows it there in the reading window.
  void showReading(std::string_view caption, const std::string& text);

  engine::Lancement& lancement_;
  windows::SharedWindows& windows_;
  std::function<void()> onReturn_;
  CrossState state_;
  DialogRankAsker dialogAsker_;
  RankAsker* asker_;

  QPushButton* draw_;                              // Command1, "Tirage"
  QPushButton* back_;                              // Command2, "Retour"
  QPushButton* complements_;                       // Command3, "Compléments"
  QPushButton* synthesis_;                         // Command4, "Synthèse"
  QLabel* footer_;                                 // Label1
  QLabel* guidance_;                               // Label2
  std::array<windows::PictureBox*, 11> images_{};  // Image1 to Image10; index 0 unused
};

}  // namespace cross

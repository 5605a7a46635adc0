#pragma once
// The Cross: five cards drawn one at a time into a cross, each with its reading and a guidance
// line, then the synthesis and the complements of the five cards.

#include <QWidget>
#include <array>
#include <functional>

#include "cross/CrossState.h"
#include "cross/RankAsker.h"

class QLabel;
class QPushButton;

namespace engine {
class Lancement;
}

namespace app {
class PictureBox;
class SharedWindows;
}  // namespace app

namespace cross {

class frmCroix : public QWidget {
  Q_OBJECT
 public:
  // A fresh screen with its design values and a fresh CrossState. It deletes itself when closed;
  // `onReturn` runs when "Retour" has closed it and the reading window.
  frmCroix(engine::Lancement& lancement, app::SharedWindows& windows,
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

  void DrawCrossCard(int n);
  void DrawCrossComplement(int p);
  // Shows the card of position k in Image k.
  void showCardPicture(int k, int slot);
  // Collects the reading file of position k, with the meetings of `meetingsFrom` first when it
  // is not 0, and returns ReadingBuffer.
  const std::string& collectReading(int k, int meetingsFrom);

  engine::Lancement& lancement_;
  app::SharedWindows& windows_;
  std::function<void()> onReturn_;
  CrossState state_;
  DialogRankAsker dialogAsker_;
  RankAsker* asker_;

  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command3_;
  QPushButton* command4_;
  QLabel* label1_;
  QLabel* label2_;
  std::array<app::PictureBox*, 11> images_{};  // Image1 to Image10; index 0 unused
};

}  // namespace cross

#pragma once
// The Question game's spread screen: the three upper cards fixed by the setup, five cards drawn
// with "Tirage", a complement over each of those eight with "Compléments", and the readings in
// the reading window.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "engine/GameRecord.h"

class QPushButton;

namespace engine {
class Lancement;
}

namespace windows {
class PictureBox;
class SharedWindows;
}  // namespace windows

namespace question {

class frmTypQ;

inline constexpr int kImageCount = 16;

class frmQuest : public QWidget {
  Q_OBJECT
 public:
  // A fresh screen with its design values. It deletes itself when closed; `onReturn` runs when
  // the game has been left and its windows closed.
  frmQuest(engine::Lancement& lancement, windows::SharedWindows& windows,
           std::function<void()> onReturn);
  ~frmQuest() override;

  // The opening steps: the screen stays hidden, the reading window is placed over the upper
  // right quarter of the work area, the deck is built, and the setup dialog opens.
  void Load();

  // The picture of spread position k (1 to 16).
  windows::PictureBox* image(int k) const { return images_[k]; }
  // The setup dialog while it is open, else nullptr.
  frmTypQ* setupDialog() const { return setup_; }

 private:
  // Closes the screen and the reading window and goes back to the menu.
  void leaveGame();
  void DrawQuestionCards();
  void showSynthesis();
  void DrawQuestionComplements();

  // Puts the upper cards that the setup's answers fix at their positions, with their pictures.
  void placeUpperCards(int sex, int type, int status);
  // After "Validation": the upper pictures of the positions that hold a card, and the screen.
  void showSpread();

  void placeReadingWindow();
  // Shows the card of position k in Image k.
  void showPosition(int k);
  // Notes `text` in the game under the game's caption, then shows it in the reading window.
  void showReading(const std::string& text);

  engine::Lancement& lancement_;
  windows::SharedWindows& windows_;
  std::function<void()> onReturn_;
  std::string QuestionText;       // the reading of the five drawn cards, shown again by "Synthèse"
  engine::SetupAnswers answers_;  // the setup's answers so far, kept with the game
  QPointer<frmTypQ> setup_;

  std::array<QPushButton*, 5> commands_{};  // Command1 to Command4; index 0 unused
  std::array<windows::PictureBox*, kImageCount + 1> images_{};  // Image1 to Image16; index 0 unused
};

}  // namespace question

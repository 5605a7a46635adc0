#pragma once
// The Question game's spread screen: the three upper cards fixed by the setup, five cards drawn
// with "Tirage", a complement over each of those eight with "Compléments", and the readings in
// the reading window.

#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "engine/GameRecord.h"
#include "engine/games/Question.h"
#include "spreads/SpreadScreen.h"

class QPushButton;

namespace question {

class frmTypQ;

inline constexpr int kImageCount = 16;

class frmQuest : public spreads::SpreadScreen {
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

  // The setup dialog while it is open, else nullptr.
  frmTypQ* setupDialog() const { return setup_; }

 private:
  void DrawQuestionCards();
  void showSynthesis();
  void DrawQuestionComplements();

  void drawRun(engine::PositionRange run);
  // Shows each position of `run` that holds a card and adds its reading to `text` with `add`, the
  // last of the run closing with the meetings of the run when `meetings`.
  void readRun(engine::PositionRange run, std::string& text,
               void (*add)(std::string&, int, const std::string&), bool meetings);
  // Puts the upper cards that the setup's answers fix at their positions, with their pictures.
  void placeUpperCards(int sex, int type, int status);
  // After "Validation": the upper pictures of the positions that hold a card, and the screen.
  void showSpread();

  void placeReadingWindow();
  // Notes `text` under the game's caption and shows it in the reading window.
  void showReading(const std::string& text);

  std::string QuestionText;       // the reading of the five drawn cards, shown again by "Synthèse"
  engine::SetupAnswers answers_;  // the setup's answers so far, kept with the game
  QPointer<frmTypQ> setup_;

  std::array<QPushButton*, 5> commands_{};  // Command1 to Command4; index 0 unused
};

}  // namespace question

#pragma once
// The Question game's setup dialog: the user's sex, the subject of the question and the marital
// status, asked in this order, each fixing one of the three upper cards of the spread.

#include <QWidget>
#include <array>
#include <string_view>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace engine {
class Lancement;
struct SetupAnswers;
}  // namespace engine

namespace question {

class frmQuest;

class frmTypQ : public QWidget {
  Q_OBJECT
 public:
  // A fresh dialog with its design values, for the spread screen `quest` (loaded, hidden). It
  // deletes itself when closed.
  frmTypQ(engine::Lancement& lancement, frmQuest& quest);

  // The opening steps: only the sex can be answered; the dialog shows itself.
  void Load();

 private:
  void sexClick(int i);
  void questionClick(int i);
  void maritalClick(int i);
  void validationClick();
  void annulationClick();

  // The three answers as their options' captions; no status when it was not asked.
  engine::SetupAnswers answers() const;
  // Puts card `number` at upper position p (1 to 3) and its picture into Image p of the spread.
  void placeCard(std::string_view number, int p);
  void setPrompt(std::string_view prompt);
  // Gives the keyboard focus to the footer box Text1, between the steps.
  void focusFooter();

  engine::Lancement& lancement_;
  frmQuest& quest_;
  int SexChoice = 0;  // 1 "Masculin", 2 "Féminin"

  QLabel* prompt_;                                // Label3
  QGroupBox* questionFrame_;                      // Frame1
  std::array<QRadioButton*, 8> questionTypes_{};  // Option1, in Frame1
  std::array<QRadioButton*, 2> sexes_{};          // Option2
  std::array<QRadioButton*, 2> statuses_{};       // Option3, exclusive with Option2
  QButtonGroup* questionGroup_;
  QButtonGroup* sexAndStatusGroup_;
  QPushButton* validation_;    // Command1, "Validation"
  QPushButton* cancellation_;  // Command2, "Annulation"
  QLineEdit* footer_;          // Text1
};

}  // namespace question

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

namespace question {

class frmTypQ : public QWidget {
  Q_OBJECT
 public:
  // A fresh dialog with its design values. It deletes itself when closed.
  frmTypQ();

  // The opening steps: only the sex can be answered; the dialog shows itself.
  void Load();

 signals:
  // After each answer: the options clicked so far, kNotAnswered (QuestionSetup.h) for those not
  // asked yet.
  void answered(int sex, int type, int status);
  // "Validation" or "Annulation" has closed the dialog.
  void validated();
  void cancelled();

 private:
  void sexClick(int i);
  void questionClick(int i);
  void maritalClick(int i);
  void validationClick();
  void annulationClick();

  void setPrompt(std::string_view prompt);
  // Gives the keyboard focus to the footer box Text1, between the steps.
  void focusFooter();

  int SexChoice = 0;      // 1 "Masculin", 2 "Féminin"
  int questionType_ = 0;  // the question-type option clicked

  QLabel* prompt_;                                // Label3
  QGroupBox* questionFrame_;                      // Frame1
  std::array<QRadioButton*, 8> questionTypes_{};  // Option1, in Frame1
  std::array<QRadioButton*, 2> sexes_{};          // Option2
  std::array<QRadioButton*, 2> statuses_{};       // Option3, exclusive with Option2
  QButtonGroup* questionGroup_;
  // Option2 and Option3 are one exclusive group in the design. Two groups here, the status
  // clearing the sex by hand: Tab stops in a group only at its checked button, and the checked
  // sex, disabled, would keep the statuses out of the keyboard's reach.
  QButtonGroup* sexGroup_;
  QButtonGroup* statusGroup_;
  QPushButton* validation_;    // Command1, "Validation"
  QPushButton* cancellation_;  // Command2, "Annulation"
  QLineEdit* footer_;          // Text1
};

}  // namespace question

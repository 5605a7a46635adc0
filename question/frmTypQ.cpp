/*
 * Asks for three answers on one dialog by opening one set of radio buttons at a time. Load leaves
 * only the sex open; each click handler then emits answered, locks its own options and opens the
 * next step, so control runs forward only and an answer given cannot be changed. SexChoice and
 * questionType_ carry the earlier answers into the later signals. Once the answers are complete
 * the two closing buttons appear, and their handlers close the dialog before emitting validated or
 * cancelled.
 */
#include "question/frmTypQ.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "question/QuestionSetup.h"
#include "question/QuestionTexts.h"
#include "windows/Accessibility.h"
#include "windows/ChoiceButton.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/Fonts.h"
#include "windows/GameActions.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

namespace question {

namespace {

const QColor kBackground(0x80, 0x80, 0xFF);

// The labels, option buttons and frame lie on the dialog's own colour.
const windows::DesignColours kOnDialog{.background = kBackground};

template <std::size_t N>
void enable(const std::array<QRadioButton*, N>& options, bool enabled) {
  for (QRadioButton* option : options) option->setEnabled(enabled);
}

// Unchecks the buttons of `options`, which belong to the exclusive `group`.
template <std::size_t N>
void clear(QButtonGroup* group, const std::array<QRadioButton*, N>& options) {
  // An exclusive QButtonGroup does not let its checked button be unchecked, so the rule is lifted
  // for the loop and restored after it. setChecked emits toggled but not clicked, so clearing
  // never counts as an answer in the click handlers.
  group->setExclusive(false);
  for (QRadioButton* option : options) option->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

frmTypQ::frmTypQ()
    : QWidget(nullptr, windows::kNoControlBox),
      questionGroup_(new QButtonGroup(this)),
      sexGroup_(new QButtonGroup(this)),
      statusGroup_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("frmTypQ"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Choix du type de question posée."));
  windows::exposeAsDialog(this);
  setFont(windows::defaultFont());
  windows::setBackground(this, kBackground);
  setFixedSize(windows::pixelSize(windows::designSize("frmTypQ")));
  windows::GameActions::shared().offerKeys(this);

  prompt_ = windows::designControl<windows::DesignLabel>(this, "Label3", kPromptSex,
                                                         {135, 90, 3120, 420}, kOnDialog);
  prompt_->setWordWrap(true);
  windows::designControl<windows::DesignLabel>(this, "Label1", "Votre sexe ?",
                                               {180, 585, 1050, 240}, kOnDialog);
  // Side by side on one line: the first option spans 1260 to 2265 and the second starts at 2295.
  for (int i = 0; i < 2; ++i) {
    sexes_[i] = windows::designControl<windows::ChoiceButton>(
        this, QStringLiteral("Option2(%1)").arg(i), kSexCaptions[i],
        {i == 0 ? 1260 : 2295, 585, 1005, 240}, kOnDialog);
  }

  questionFrame_ = windows::designControl<QGroupBox>(
      this, "Frame1", "Votre question concerne :", {405, 900, 2580, 2670}, kOnDialog);
  // Rows are 270 apart, measured inside the frame: option 7 starts at 450 + 270 * 7 = 2340 and
  // ends at 2580, within the frame's height of 2670.
  for (int i = 0; i < 8; ++i) {
    questionTypes_[i] = windows::designControl<windows::ChoiceButton>(
        questionFrame_, QStringLiteral("Option1(%1)").arg(i), kQuestionCaptions[i],
        {270, 450 + 270 * i, i == kRelationOption ? 2265 : 1500, 240}, kOnDialog);
  }

  windows::designControl<windows::DesignLabel>(this, "Label2", "Vous êtes", {135, 3645, 1005, 240},
                                               kOnDialog);
  statuses_[0] = windows::designControl<windows::ChoiceButton>(
      this, "Option3(0)", kMaritalCaptions[0], {1080, 3645, 1275, 240}, kOnDialog);
  statuses_[1] = windows::designControl<windows::ChoiceButton>(
      this, "Option3(1)", kMaritalCaptions[1], {2340, 3645, 915, 240}, kOnDialog);

  validation_ =
      windows::designControl<QPushButton>(this, "Command1", "Validation", {1080, 4005, 1365, 240});
  cancellation_ =
      windows::designControl<QPushButton>(this, "Command2", "Annulation", {1080, 4275, 1365, 240});
  // Hidden until the last answer needed is in. The footer's Enter handler reads this visibility to
  // tell whether validating is possible yet.
  validation_->hide();
  cancellation_->hide();

  footer_ =
      windows::designControl<QLineEdit>(this, "Text1", "TorvenKale - BrisolMeda -Pellicorne",
                                        {45, 4680, 2985, 240}, {.text = QColor(0xFF, 0xFF, 0x00)});
  footer_->setFrame(false);
  footer_->setFont(windows::zurichCalligraphic(8.25, true));
  windows::setTextBoxBackground(footer_, kBackground);

  // Option1 is a group of its own inside Frame1; Option2 and Option3 act as one on the dialog.
  for (int i = 0; i < 8; ++i) {
    questionGroup_->addButton(questionTypes_[i]);
    connect(questionTypes_[i], &QRadioButton::clicked, this, [this, i] { questionClick(i); });
  }
  for (int i = 0; i < 2; ++i) {
    sexGroup_->addButton(sexes_[i]);
    statusGroup_->addButton(statuses_[i]);
    connect(sexes_[i], &QRadioButton::clicked, this, [this, i] { sexClick(i); });
    connect(statuses_[i], &QRadioButton::clicked, this, [this, i] { maritalClick(i); });
  }
  connect(validation_, &QPushButton::clicked, this, &frmTypQ::validationClick);
  // Enter in the footer, where the focus waits once the answers are in, validates.
  connect(footer_, &QLineEdit::returnPressed, this, [this] {
    if (validation_->isVisible()) validation_->click();
  });
  connect(cancellation_, &QPushButton::clicked, this, &frmTypQ::annulationClick);

  // The design's tab order.
  const std::array<QWidget*, 16> tabOrder{
      questionTypes_[0], sexes_[0],         sexes_[1],         statuses_[0],
      statuses_[1],      validation_,       footer_,           cancellation_,
      questionTypes_[7], questionTypes_[6], questionTypes_[5], questionTypes_[4],
      questionTypes_[3], questionTypes_[2], questionTypes_[1], questionTypes_[0]};
  // The loop stops one pair early, at questionTypes_[2] to questionTypes_[1]. The array's last
  // entry repeats its first, and setTabOrder on that pair would move questionTypes_[0] from the
  // head of the chain to its end; Qt's focus chain is circular, so the way back to the start needs
  // no call.
  for (std::size_t i = 1; i + 1 < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  windows::leaveOnWindowManagerClose(this, [this] { annulationClick(); });
}

void frmTypQ::Load() {
  enable(questionTypes_, false);
  enable(statuses_, false);
  enable(sexes_, true);
  clear(sexGroup_, sexes_);
  // Placed before it is shown, so that it opens at the centre instead of moving there.
  windows::keepPlaced(this, windows::centredInWorkArea(this));
  show();
  raise();
  activateWindow();
  focusFooter();
}

void frmTypQ::sexClick(int i) {
  // Stored from 1 while the signals carry the option's index from 0, hence the SexChoice - 1 in
  // the later handlers: option 1 is stored as 2 and reported as 1.
  SexChoice = i + 1;
  emit answered(i, kNotAnswered, kNotAnswered);
  enable(questionTypes_, true);
  clear(questionGroup_, questionTypes_);
  setPrompt(kPromptQuestion);
  enable(sexes_, false);
  focusFooter();
}

void frmTypQ::questionClick(int i) {
  // Kept because maritalClick has to report it again together with the status.
  questionType_ = i;
  emit answered(SexChoice - 1, i, kNotAnswered);
  enable(questionTypes_, false);
  clear(statusGroup_, statuses_);
  // The relation option completes the answers at once: the signal just sent, with kNotAnswered as
  // its status, is then the last one, and the statuses stay disabled. The other options lead on to
  // maritalClick, which shows the closing buttons instead.
  if (i == kRelationOption) {
    // No marital question.
    validation_->show();
    cancellation_->show();
    setPrompt(kPromptComplete);
  } else {
    enable(statuses_, true);
    setPrompt(kPromptMarital);
  }
  focusFooter();
}

void frmTypQ::maritalClick(int i) {
  clear(sexGroup_, sexes_);  // the status and the sex are one exclusive group
  // The sex comes from SexChoice because its buttons have just been unchecked. With sex option 1,
  // question option 3 and status option 0 this emits answered(1, 3, 0).
  emit answered(SexChoice - 1, questionType_, i);
  enable(statuses_, false);
  validation_->show();
  cancellation_->show();
  focusFooter();
  setPrompt(kPromptComplete);
}

void frmTypQ::validationClick() {
  // With WA_DeleteOnClose, close() deletes through deleteLater, so the object still exists for the
  // emit that follows, and receivers find the dialog already closed.
  close();
  emit validated();
}

// Reached from the button and also from the hook set at the end of the constructor, so that a
// close by the window manager ends in cancelled too.
void frmTypQ::annulationClick() {
  close();
  emit cancelled();
}

// Disabling the option that has the focus passes it on as a tab would, which selects the footer's
// text; the footer only holds the focus, so nothing is left selected.
void frmTypQ::focusFooter() {
  footer_->setFocus();
  footer_->deselect();
}

void frmTypQ::setPrompt(std::string_view prompt) {
  prompt_->setText(windows::toQString(prompt));
}

}  // namespace question

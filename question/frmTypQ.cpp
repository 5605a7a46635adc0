#include "question/frmTypQ.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Lancement.h"
#include "question/QuestionTexts.h"
#include "question/frmQuest.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"

namespace question {

namespace {

const QColor kBackground(0x80, 0x80, 0xFF);

QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* makeLabel(QWidget* parent, const char* name, std::string_view caption, int left, int top,
                  int width, int height) {
  auto* label = new QLabel(qt(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  windows::setBackground(label, kBackground);
  windows::placeTwips(label, left, top, width, height);
  return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, std::string_view caption, int left,
                         int top, int width) {
  auto* option = new QRadioButton(qt(caption), parent);
  option->setObjectName(name);
  windows::setBackground(option, kBackground);
  windows::placeTwips(option, left, top, width, 240);
  return option;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  windows::placeTwips(button, 1080, top, 1365, 240);
  button->hide();
  return button;
}

template <std::size_t N>
void enable(const std::array<QRadioButton*, N>& options, bool enabled) {
  for (QRadioButton* option : options) option->setEnabled(enabled);
}

// Unchecks the buttons of `options`, which belong to the exclusive `group`.
template <std::size_t N>
void clear(QButtonGroup* group, const std::array<QRadioButton*, N>& options) {
  group->setExclusive(false);
  for (QRadioButton* option : options) option->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

frmTypQ::frmTypQ(engine::Lancement& lancement, frmQuest& quest)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      quest_(quest),
      questionGroup_(new QButtonGroup(this)),
      sexAndStatusGroup_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("frmTypQ"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Choix du type de question posée."));
  setFont(windows::defaultFont());
  windows::setBackground(this, kBackground);
  setFixedSize(windows::px(3345), windows::px(5055));

  prompt_ = makeLabel(this, "Label3", kPromptSex, 135, 90, 3120, 420);
  prompt_->setWordWrap(true);
  prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  makeLabel(this, "Label1", "Votre sexe ?", 180, 585, 1050, 240);
  for (int i = 0; i < 2; ++i) {
    sexes_[i] = makeOption(this, QStringLiteral("Option2(%1)").arg(i), kSexCaptions[i],
                           i == 0 ? 1260 : 2295, 585, 1005);
  }

  questionFrame_ = new QGroupBox(QStringLiteral("Votre question concerne :"), this);
  questionFrame_->setObjectName(QStringLiteral("Frame1"));
  windows::setBackground(questionFrame_, kBackground);
  windows::placeTwips(questionFrame_, 405, 900, 2580, 2670);
  for (int i = 0; i < 8; ++i) {
    questionTypes_[i] =
        makeOption(questionFrame_, QStringLiteral("Option1(%1)").arg(i), kQuestionCaptions[i], 270,
                   450 + 270 * i, i == kRelationOption ? 2265 : 1500);
  }

  makeLabel(this, "Label2", "Vous êtes", 135, 3645, 1005, 240);
  statuses_[0] =
      makeOption(this, QStringLiteral("Option3(0)"), kMaritalCaptions[0], 1080, 3645, 1275);
  statuses_[1] =
      makeOption(this, QStringLiteral("Option3(1)"), kMaritalCaptions[1], 2340, 3645, 915);

  validation_ = makeButton(this, "Command1", "Validation", 4005);
  cancellation_ = makeButton(this, "Command2", "Annulation", 4275);

  footer_ = new QLineEdit(QStringLiteral("TorvenKale - BrisolMeda -Pellicorne"), this);
  footer_->setObjectName(QStringLiteral("Text1"));
  footer_->setFrame(false);
  footer_->setFont(windows::zurichCalligraphic(8.25, true));
  windows::setTextBoxBackground(footer_, kBackground);
  windows::setTextColour(footer_, QColor(0xFF, 0xFF, 0x00));
  windows::placeTwips(footer_, 45, 4680, 2985, 240);

  // Option1 is a group of its own inside Frame1; Option2 and Option3 share one on the dialog.
  for (int i = 0; i < 8; ++i) {
    questionGroup_->addButton(questionTypes_[i]);
    connect(questionTypes_[i], &QRadioButton::clicked, this, [this, i] { questionClick(i); });
  }
  for (int i = 0; i < 2; ++i) {
    sexAndStatusGroup_->addButton(sexes_[i]);
    sexAndStatusGroup_->addButton(statuses_[i]);
    connect(sexes_[i], &QRadioButton::clicked, this, [this, i] { sexClick(i); });
    connect(statuses_[i], &QRadioButton::clicked, this, [this, i] { maritalClick(i); });
  }
  connect(validation_, &QPushButton::clicked, this, &frmTypQ::validationClick);
  connect(cancellation_, &QPushButton::clicked, this, &frmTypQ::annulationClick);

  // The design's tab order.
  const std::array<QWidget*, 16> tabOrder{
      questionTypes_[0], sexes_[0],         sexes_[1],         statuses_[0],
      statuses_[1],      validation_,       footer_,           cancellation_,
      questionTypes_[7], questionTypes_[6], questionTypes_[5], questionTypes_[4],
      questionTypes_[3], questionTypes_[2], questionTypes_[1], questionTypes_[0]};
  for (std::size_t i = 1; i + 1 < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  windows::leaveOnWindowManagerClose(this, [this] { annulationClick(); });
}

void frmTypQ::Load() {
  enable(questionTypes_, false);
  enable(statuses_, false);
  enable(sexes_, true);
  clear(sexAndStatusGroup_, sexes_);
  windows::keepPlaced(this, windows::centredInWorkArea(this));
  show();
  raise();
  activateWindow();
  focusFooter();
}

void frmTypQ::sexClick(int i) {
  placeCard(sexCard(i), 1);
  SexChoice = i + 1;
  enable(questionTypes_, true);
  clear(questionGroup_, questionTypes_);
  setPrompt(kPromptQuestion);
  enable(sexes_, false);
  focusFooter();
}

void frmTypQ::questionClick(int i) {
  placeCard(questionCard(i, SexChoice), 2);
  enable(questionTypes_, false);
  clear(sexAndStatusGroup_, statuses_);
  if (i == kRelationOption) {
    // No marital question: there is no marital card.
    lancement_.Positions[3] = 0;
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
  const std::string_view card = maritalCard(i, SexChoice);
  if (card.empty()) {
    lancement_.Positions[3] = 0;
  } else {
    placeCard(card, 3);
  }
  enable(statuses_, false);
  validation_->show();
  cancellation_->show();
  focusFooter();
  setPrompt(kPromptComplete);
}

void frmTypQ::validationClick() {
  close();
  lancement_.NoteSetup(answers());
  for (int p = 1; p <= 3; ++p) {
    quest_.image(p)->setVisible(lancement_.SlotAt(p) > 0);
    lancement_.NoteCard(p);
  }
  quest_.show();
  quest_.raise();
  quest_.activateWindow();
}

void frmTypQ::annulationClick() {
  close();
  quest_.leaveGame();
}

engine::SetupAnswers frmTypQ::answers() const {
  engine::SetupAnswers answers;
  answers.sex = kSexCaptions[SexChoice - 1];
  for (int i = 0; i < 8; ++i) {
    if (questionTypes_[i]->isChecked()) answers.subject = kQuestionCaptions[i];
  }
  for (int i = 0; i < 2; ++i) {
    if (statuses_[i]->isChecked()) answers.status = kMaritalCaptions[i];
  }
  return answers;
}

void frmTypQ::placeCard(std::string_view number, int p) {
  const int slot = lancement_.FindDeckSlot(number);
  windows::showCard(*quest_.image(p), lancement_, slot);
  lancement_.Positions[p] = static_cast<float>(slot);
}

// Disabling the option that has the focus passes it on as a tab would, which selects the footer's
// text; the footer only holds the focus, so nothing is left selected.
void frmTypQ::focusFooter() {
  footer_->setFocus();
  footer_->deselect();
}

void frmTypQ::setPrompt(std::string_view prompt) {
  prompt_->setText(qt(prompt));
}

}  // namespace question

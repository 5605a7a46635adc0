#include "question/frmTypQ.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/DisplayText.h"
#include "app/Fonts.h"
#include "app/PictureBox.h"
#include "app/Pictures.h"
#include "app/Twips.h"
#include "app/WindowDesign.h"
#include "app/WindowManagerClose.h"
#include "app/WindowPlacement.h"
#include "engine/Lancement.h"
#include "question/QuestionTexts.h"
#include "question/frmQuest.h"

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
  app::setBackground(label, kBackground);
  app::placeTwips(label, left, top, width, height);
  return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, std::string_view caption, int left,
                         int top, int width) {
  auto* option = new QRadioButton(qt(caption), parent);
  option->setObjectName(name);
  app::setBackground(option, kBackground);
  app::placeTwips(option, left, top, width, 240);
  return option;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  app::placeTwips(button, 1080, top, 1365, 240);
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
    : QWidget(nullptr, app::kNoControlBox),
      lancement_(lancement),
      quest_(quest),
      questionGroup_(new QButtonGroup(this)),
      sexAndStatusGroup_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("frmTypQ"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Choix du type de question posée."));
  setFont(app::defaultFont());
  app::setBackground(this, kBackground);
  setFixedSize(app::px(3345), app::px(5055));

  label3_ = makeLabel(this, "Label3", kPromptSex, 135, 90, 3120, 420);
  label3_->setWordWrap(true);
  label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  makeLabel(this, "Label1", "Votre sexe ?", 180, 585, 1050, 240);
  for (int i = 0; i < 2; ++i) {
    option2_[i] = makeOption(this, QStringLiteral("Option2(%1)").arg(i), kSexCaptions[i],
                             i == 0 ? 1260 : 2295, 585, 1005);
  }

  frame1_ = new QGroupBox(QStringLiteral("Votre question concerne :"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  app::setBackground(frame1_, kBackground);
  app::placeTwips(frame1_, 405, 900, 2580, 2670);
  for (int i = 0; i < 8; ++i) {
    option1_[i] = makeOption(frame1_, QStringLiteral("Option1(%1)").arg(i), kQuestionCaptions[i],
                             270, 450 + 270 * i, i == kRelationOption ? 2265 : 1500);
  }

  makeLabel(this, "Label2", "Vous êtes", 135, 3645, 1005, 240);
  option3_[0] =
      makeOption(this, QStringLiteral("Option3(0)"), kMaritalCaptions[0], 1080, 3645, 1275);
  option3_[1] =
      makeOption(this, QStringLiteral("Option3(1)"), kMaritalCaptions[1], 2340, 3645, 915);

  command1_ = makeButton(this, "Command1", "Validation", 4005);
  command2_ = makeButton(this, "Command2", "Annulation", 4275);

  text1_ = new QLineEdit(QStringLiteral("TorvenKale - BrisolMeda -Pellicorne"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFrame(false);
  text1_->setFont(app::zurichCalligraphic(8.25, true));
  app::setTextBoxBackground(text1_, kBackground);
  app::setTextColour(text1_, QColor(0xFF, 0xFF, 0x00));
  app::placeTwips(text1_, 45, 4680, 2985, 240);

  // Option1 is a group of its own inside Frame1; Option2 and Option3 share one on the dialog.
  for (int i = 0; i < 8; ++i) {
    questionGroup_->addButton(option1_[i]);
    connect(option1_[i], &QRadioButton::clicked, this, [this, i] { questionClick(i); });
  }
  for (int i = 0; i < 2; ++i) {
    sexAndStatusGroup_->addButton(option2_[i]);
    sexAndStatusGroup_->addButton(option3_[i]);
    connect(option2_[i], &QRadioButton::clicked, this, [this, i] { sexClick(i); });
    connect(option3_[i], &QRadioButton::clicked, this, [this, i] { maritalClick(i); });
  }
  connect(command1_, &QPushButton::clicked, this, &frmTypQ::validationClick);
  connect(command2_, &QPushButton::clicked, this, &frmTypQ::annulationClick);

  // The design's tab order.
  const std::array<QWidget*, 16> tabOrder{option1_[0], option2_[0], option2_[1], option3_[0],
                                          option3_[1], command1_,   text1_,      command2_,
                                          option1_[7], option1_[6], option1_[5], option1_[4],
                                          option1_[3], option1_[2], option1_[1], option1_[0]};
  for (std::size_t i = 1; i + 1 < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  app::leaveOnWindowManagerClose(this, [this] { annulationClick(); });
}

void frmTypQ::Load() {
  enable(option1_, false);
  enable(option3_, false);
  enable(option2_, true);
  clear(sexAndStatusGroup_, option2_);
  app::keepPlaced(this, app::centredInWorkArea(this));
  show();
  raise();
  activateWindow();
  focusFooter();
}

void frmTypQ::sexClick(int i) {
  placeCard(sexCard(i), 1);
  SexChoice = i + 1;
  enable(option1_, true);
  clear(questionGroup_, option1_);
  setPrompt(kPromptQuestion);
  enable(option2_, false);
  focusFooter();
}

void frmTypQ::questionClick(int i) {
  placeCard(questionCard(i, SexChoice), 2);
  enable(option1_, false);
  clear(sexAndStatusGroup_, option3_);
  if (i == kRelationOption) {
    // No marital question: there is no marital card.
    lancement_.Positions[3] = 0;
    command1_->show();
    command2_->show();
    setPrompt(kPromptComplete);
  } else {
    enable(option3_, true);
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
  enable(option3_, false);
  command1_->show();
  command2_->show();
  focusFooter();
  setPrompt(kPromptComplete);
}

void frmTypQ::validationClick() {
  close();
  for (int p = 1; p <= 3; ++p) quest_.image(p)->setVisible(lancement_.SlotAt(p) > 0);
  quest_.show();
  quest_.raise();
  quest_.activateWindow();
}

void frmTypQ::annulationClick() {
  close();
  quest_.leaveGame();
}

void frmTypQ::placeCard(std::string_view number, int p) {
  const int slot = lancement_.FindDeckSlot(number);
  app::showCard(*quest_.image(p), lancement_, slot);
  lancement_.Positions[p] = static_cast<float>(slot);
}

// Disabling the option that has the focus passes it on as a tab would, which selects the footer's
// text; the footer only holds the focus, so nothing is left selected.
void frmTypQ::focusFooter() {
  text1_->setFocus();
  text1_->deselect();
}

void frmTypQ::setPrompt(std::string_view prompt) {
  label3_->setText(qt(prompt));
}

}  // namespace question

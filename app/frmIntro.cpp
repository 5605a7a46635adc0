#include "app/frmIntro.h"

#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "windows/ChoiceButton.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/KeyboardFocus.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"

namespace app {

namespace {

const QColor kBlack(0x00, 0x00, 0x00);

struct Choice {
  const char* caption;
  int top;  // twips, in Frame1
};

constexpr std::array<Choice, frmIntro::kChoiceCount> kChoices{{
    {"Introduction", 315},
    {"Aide", 600},
    {"Les Cartes", 885},
    {"La Croix", 1185},
    {"Les Questions", 1470},
    {"Fin de Tirage", 1755},
}};

enum ChoiceIndex { kIntroduction, kHelp, kCards, kCross, kQuestions, kEnd };

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

frmIntro::frmIntro(engine::Lancement& lancement)
    : QWidget(nullptr, windows::kTaskbarNoControlBox), lancement_(lancement) {
  setObjectName(QStringLiteral("frmIntro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("TorvenKale - Pellicorne - Le jeu Valpernoise."));
  setFont(windows::defaultFont());
  resize(windows::px(7365), windows::px(5655));
  windows::setBackground(this, kBlack);

  // Created from the bottom of the stack up: the medallion, the emblem over it, the frame over
  // the emblem.
  buildTitle();
  buildPictures();
  buildChoices();
  buildFooter();
  windows::leaveOnWindowManagerClose(this, [this] { choose(kEnd); });
}

frmIntro::~frmIntro() {
  delete textWindow_;
}

void frmIntro::buildTitle() {
  QLabel* label1 = makeLabel(this, "Label1", "Le Jeu Valpernoise");
  windows::placeTwips(label1, 855, 135, 3750, 375);
  label1->setFont(windows::bard(15.75, true));
  windows::setTextColour(label1, QColor(0xC0, 0xC0, 0x00));

  QLabel* label4 = makeLabel(this, "Label4", "Version PC-FR-1.0");
  windows::placeTwips(label4, 5490, 90, 1770, 240);
  QLabel* label3 = makeLabel(this, "Label3", "Windows95/98/2000");
  windows::placeTwips(label3, 5490, 360, 1770, 240);
  for (QLabel* label : {label4, label3}) {
    windows::setTextColour(label, QColor(0x80, 0x80, 0xFF));
    windows::setBackground(label, kBlack);
  }
}

void frmIntro::buildPictures() {
  auto* image2 = new windows::PictureBox(windows::PictureBox::Fit::Stretch,
                                         windows::PictureBox::Border::None, this);
  image2->setObjectName(QStringLiteral("Image2"));
  windows::placeTwips(image2, 3105, 1170, 3795, 3795);
  image2->setPicture(windows::medallion);
  image2->setAccessibleName(QStringLiteral("Médaillon"));

  auto* image1 = new windows::PictureBox(windows::PictureBox::Fit::NaturalSize,
                                         windows::PictureBox::Border::None, this);
  image1->setObjectName(QStringLiteral("Image1"));
  windows::placeTwips(image1, 1395, 765, 2730, 2355);
  image1->setPicture(windows::emblem);
  image1->setAccessibleName(QStringLiteral("Emblème du jeu Valpernoise"));
}

void frmIntro::buildChoices() {
  frame1_ = new QGroupBox(QStringLiteral("Votre Choix"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  windows::placeTwips(frame1_, 405, 2430, 1635, 2220);
  frame1_->setFont(windows::msSansSerif(8.25, true, true));
  windows::setTextColour(frame1_, QColor(0xFF, 0x00, 0x00));
  windows::setBackground(frame1_, kBlack);

  choices_ = new QButtonGroup(this);
  for (int index = 0; index < kChoiceCount; ++index) {
    const Choice& choice = kChoices[static_cast<std::size_t>(index)];
    auto* option = new windows::ChoiceButton(QString::fromUtf8(choice.caption), frame1_);
    option->setObjectName(QStringLiteral("Option1(%1)").arg(index));
    windows::placeTwips(option, 180, choice.top, 1365, 195);
    option->setFont(windows::defaultFont());
    windows::setTextColour(option, QColor(0x00, 0xFF, 0x00));
    windows::setBackground(option, kBlack);
    choices_->addButton(option, index);
    option1_[static_cast<std::size_t>(index)] = option;
  }
  connect(choices_, &QButtonGroup::idClicked, this, &frmIntro::choose);
  // Moving through the choices never chooses one: a game opens only on a click or the space bar.
  windows::arrowsMoveFocusOnly(choices_->buttons());
}

void frmIntro::buildFooter() {
  text1_ = new QLineEdit(QStringLiteral("TorvenKale - BrisolMeda - Pellicorne"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  windows::placeTwips(text1_, 3240, 5265, 3480, 240);
  text1_->setFont(windows::zurichCalligraphic(8.25, true));
  text1_->setFrame(false);
  text1_->setAlignment(Qt::AlignCenter);
  windows::setTextColour(text1_, QColor(0xFF, 0xFF, 0x00));
  windows::setTextBoxBackground(text1_, kBlack);

  QWidget::setTabOrder(option1_.back(), text1_);
}

void frmIntro::Load() {
  windows::keepPlaced(this, windows::centredInWorkArea(this));
  show();

  // An exclusive group keeps one button checked; clearing them all needs it lifted.
  choices_->setExclusive(false);
  for (QRadioButton* option : option1_) option->setChecked(false);
  choices_->setExclusive(true);

  activateWindow();
  text1_->setFocus();
}

void frmIntro::choose(int index) {
  switch (index) {
    case kIntroduction:
      showLookedUpText("intro.txt", engine::kIntroductionKey, QStringLiteral("Introduction"));
      return;
    case kHelp:
      showLookedUpText("aide.txt", engine::kHelpKey, QStringLiteral("Aide"));
      return;
  }
  closeTextWindow();
  switch (index) {
    case kCards:
      emit gameChosen(Game::Cards);
      break;
    case kCross:
      emit gameChosen(Game::Cross);
      break;
    case kQuestions:
      emit gameChosen(Game::Questions);
      break;
    case kEnd:
      emit endChosen();
      break;
  }
}

void frmIntro::showLookedUpText(const std::string& fileName, std::string_view key,
                                const QString& title) {
  // Under these two reading file names the lookup puts every record on a line of its own.
  lancement_.ReadingFileName = fileName;
  lancement_.OpenReadingFile(lancement_.ReadingFileName);
  lancement_.LookupKey(lancement_.KnowledgeBaseName, std::string(key), lancement_.FoundFlag);
  lancement_.CollectReadingFile(lancement_.ReadingFileName);
  lancement_.ReadingFileName = "texte.txt";

  // The collected text begins with a line break before its first line.
  QString text = windows::displayText(lancement_.ReadingBuffer);
  if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);

  closeTextWindow();
  textWindow_ = new TextWindow(title, text);
  textWindow_->show();
  textWindow_->raise();
  textWindow_->activateWindow();
}

void frmIntro::closeTextWindow() {
  delete textWindow_;
}

}  // namespace app

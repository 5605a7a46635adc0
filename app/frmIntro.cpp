#include "app/frmIntro.h"

#include "app/DisplayText.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowDesign.h"
#include "app/WindowManagerClose.h"
#include "app/WindowPlacement.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"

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

frmIntro::frmIntro(Program& program) : QWidget(nullptr, kTaskbarNoControlBox), program_(program) {
  setObjectName(QStringLiteral("frmIntro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("TorvenKale - Pellicorne - Le jeu Valpernoise."));
  setFont(defaultFont());
  resize(px(7365), px(5655));
  setBackground(this, kBlack);

  // Created from the bottom of the stack up: the medallion, the emblem over it, the frame over
  // the emblem.
  buildTitle();
  buildPictures();
  buildChoices();
  buildFooter();
  leaveOnWindowManagerClose(this, [this] { choose(kEnd); });
}

frmIntro::~frmIntro() {
  delete textWindow_;
}

void frmIntro::buildTitle() {
  QLabel* label1 = makeLabel(this, "Label1", "Le Jeu Valpernoise");
  placeTwips(label1, 855, 135, 3750, 375);
  label1->setFont(bard(15.75, true));
  setTextColour(label1, QColor(0xC0, 0xC0, 0x00));

  QLabel* label4 = makeLabel(this, "Label4", "Version PC-FR-1.0");
  placeTwips(label4, 5490, 90, 1770, 240);
  QLabel* label3 = makeLabel(this, "Label3", "Windows95/98/2000");
  placeTwips(label3, 5490, 360, 1770, 240);
  for (QLabel* label : {label4, label3}) {
    setTextColour(label, QColor(0x80, 0x80, 0xFF));
    setBackground(label, kBlack);
  }
}

void frmIntro::buildPictures() {
  auto* image2 = new PictureBox(PictureBox::Fit::Stretch, PictureBox::Border::None, this);
  image2->setObjectName(QStringLiteral("Image2"));
  placeTwips(image2, 3105, 1170, 3795, 3795);
  image2->setPicture(medallion);
  image2->setAccessibleName(QStringLiteral("Médaillon"));

  auto* image1 = new PictureBox(PictureBox::Fit::NaturalSize, PictureBox::Border::None, this);
  image1->setObjectName(QStringLiteral("Image1"));
  placeTwips(image1, 1395, 765, 2730, 2355);
  image1->setPicture(emblem);
  image1->setAccessibleName(QStringLiteral("Emblème du jeu Valpernoise"));
}

void frmIntro::buildChoices() {
  frame1_ = new QGroupBox(QStringLiteral("Votre Choix"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  placeTwips(frame1_, 405, 2430, 1635, 2220);
  frame1_->setFont(msSansSerif(8.25, true, true));
  setTextColour(frame1_, QColor(0xFF, 0x00, 0x00));
  setBackground(frame1_, kBlack);

  choices_ = new QButtonGroup(this);
  for (int index = 0; index < kChoiceCount; ++index) {
    const Choice& choice = kChoices[static_cast<std::size_t>(index)];
    auto* option = new QRadioButton(QString::fromUtf8(choice.caption), frame1_);
    option->setObjectName(QStringLiteral("Option1(%1)").arg(index));
    placeTwips(option, 180, choice.top, 1365, 195);
    option->setFont(defaultFont());
    setTextColour(option, QColor(0x00, 0xFF, 0x00));
    setBackground(option, kBlack);
    choices_->addButton(option, index);
    option1_[static_cast<std::size_t>(index)] = option;
  }
  connect(choices_, &QButtonGroup::idClicked, this, &frmIntro::choose);
}

void frmIntro::buildFooter() {
  text1_ = new QLineEdit(QStringLiteral("TorvenKale - BrisolMeda - Pellicorne"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  placeTwips(text1_, 3240, 5265, 3480, 240);
  text1_->setFont(zurichCalligraphic(8.25, true));
  text1_->setFrame(false);
  text1_->setAlignment(Qt::AlignCenter);
  setTextColour(text1_, QColor(0xFF, 0xFF, 0x00));
  setTextBoxBackground(text1_, kBlack);

  QWidget::setTabOrder(option1_.back(), text1_);
}

void frmIntro::Load() {
  keepPlaced(this, centredInWorkArea(this));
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
      program_.openViewer();
      break;
    case kCross:
      program_.openCross();
      break;
    case kQuestions:
      program_.openQuestion();
      break;
    case kEnd:
      program_.endProgram();
      break;
  }
}

void frmIntro::showLookedUpText(const std::string& fileName, std::string_view key,
                                const QString& title) {
  // Under these two reading file names the lookup puts every record on a line of its own.
  engine::Lancement& lancement = program_.lancement();
  lancement.ReadingFileName = fileName;
  lancement.OpenReadingFile(lancement.ReadingFileName);
  lancement.LookupKey(lancement.KnowledgeBaseName, std::string(key), lancement.FoundFlag);
  lancement.CollectReadingFile(lancement.ReadingFileName);
  lancement.ReadingFileName = "texte.txt";

  // The collected text begins with a line break before its first line.
  QString text = displayText(lancement.ReadingBuffer);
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

#include "app/frmIntro.h"

#include <QAction>

#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "menus/MenuBar.h"
#include "windows/ChoiceButton.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/KeyboardFocus.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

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

}  // namespace

frmIntro::frmIntro(engine::Lancement& lancement)
    : QWidget(nullptr, windows::kTaskbarNoControlBox),
      lancement_(lancement),
      area_(menus::makeDesignArea(this)) {
  setObjectName(QStringLiteral("frmIntro"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("TorvenKale - Pellicorne - Le jeu Valpernoise."));
  setFont(windows::defaultFont());
  windows::setBackground(this, kBlack);

  // The pictures are read on worker threads while the controls are made, and put in last.
  windows::PictureBox::Picture medallion = windows::medallionReadAhead(devicePixelRatioF());
  windows::PictureBox::Picture emblem = windows::emblemReadAhead(devicePixelRatioF());

  // Created from the bottom of the stack up: the medallion, the emblem over it, the frame over
  // the emblem.
  buildTitle();
  buildPictures();
  buildChoices();
  buildFooter();
  image2_->setPicture(std::move(medallion));
  image1_->setPicture(std::move(emblem));
  windows::leaveOnWindowManagerClose(this, [this] { choose(kEnd); });
  addMenuBar();
}

// The bar's "Les Cartes" and "Quitter" do what the choices do; after "Les Cartes" it lists every
// game the program can open.
void frmIntro::addMenuBar() {
  const auto choice = [this](const char* text, int index) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    connect(action, &QAction::triggered, this, [this, index] { choose(index); });
    return action;
  };
  QAction* quit = choice("Q&uitter", kEnd);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(quit);
  QList<QAction*> games{choice("Les &Cartes", kCards)};
  for (const engine::GameDescription* game : menus::listedGames()) {
    auto* action = new QAction(windows::toQString(game->menuEntry), this);
    connect(action, &QAction::triggered, this, [this, kind = game->kind] { chooseSpread(kind); });
    games << action;
  }
  menus::addMenuBar(this, area_, windows::pixelSize(windows::designSize("frmIntro")),
                    {.games = games, .quit = quit});
}

void frmIntro::chooseSpread(engine::GameKind kind) {
  closeTextWindow();
  emit spreadChosen(kind);
}

void frmIntro::showHelp() {
  showLookedUpText(engine::kHelpKey, QStringLiteral("Aide"));
}

frmIntro::~frmIntro() {
  delete textWindow_;
}

void frmIntro::buildTitle() {
  const QColor titleColour(0xC0, 0xC0, 0x00);
  const windows::DesignColours version{.text = QColor(0x80, 0x80, 0xFF), .background = kBlack};
  QLabel* label1 = windows::designControl<windows::DesignLabel>(
      area_, "Label1", "Le Jeu Valpernoise", {855, 135, 3750, 375}, {.text = titleColour});
  label1->setFont(windows::bard(15.75, true));
  QLabel* label4 = windows::designControl<windows::DesignLabel>(
      area_, "Label4", "Version PC-FR-1.0", {5490, 90, 1770, 240}, version);
  QLabel* label3 = windows::designControl<windows::DesignLabel>(
      area_, "Label3", "Windows95/98/2000", {5490, 360, 1770, 240}, version);
  for (QLabel* label : {label1, label4, label3}) {
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
}

void frmIntro::buildPictures() {
  image2_ = new windows::PictureBox(windows::PictureBox::Fit::Stretch,
                                    windows::PictureBox::Border::None, area_);
  windows::applyDesign(image2_, "Image2", {3105, 1170, 3795, 3795});
  image2_->setAccessibleName(QStringLiteral("Médaillon"));

  image1_ = new windows::PictureBox(windows::PictureBox::Fit::NaturalSize,
                                    windows::PictureBox::Border::None, area_);
  windows::applyDesign(image1_, "Image1", {1395, 765, 2730, 2355});
  image1_->setAccessibleName(QStringLiteral("Emblème du jeu Valpernoise"));
}

void frmIntro::buildChoices() {
  frame1_ =
      windows::designControl<QGroupBox>(area_, "Frame1", "Votre Choix", {405, 2430, 1635, 2220},
                                        {.text = QColor(0xFF, 0x00, 0x00), .background = kBlack});
  frame1_->setFont(windows::msSansSerif(8.25, true, true));

  choices_ = new QButtonGroup(this);
  for (int index = 0; index < kChoiceCount; ++index) {
    const Choice& choice = kChoices[static_cast<std::size_t>(index)];
    auto* option = windows::designControl<windows::ChoiceButton>(
        frame1_, QStringLiteral("Option1(%1)").arg(index), choice.caption,
        {180, choice.top, 1365, 195}, {.text = QColor(0x00, 0xFF, 0x00), .background = kBlack});
    option->setFont(windows::defaultFont());
    choices_->addButton(option, index);
    option1_[static_cast<std::size_t>(index)] = option;
  }
  connect(choices_, &QButtonGroup::idClicked, this, &frmIntro::choose);
  // Moving through the choices never chooses one: a game opens only on a click or the space bar.
  windows::arrowsMoveFocusOnly(choices_->buttons());
}

void frmIntro::buildFooter() {
  // The caption is set once the box has its font: a text box lays out its text in the
  // application's font as it is made, which would open that face and shape the caption in it.
  text1_ = windows::designControl<QLineEdit>(area_, "Text1", "", {3240, 5265, 3480, 240},
                                             {.text = QColor(0xFF, 0xFF, 0x00)});
  text1_->setFont(windows::zurichCalligraphic(8.25, true));
  text1_->setText(windows::toQString(kCredits));
  text1_->setFrame(false);
  text1_->setAlignment(Qt::AlignCenter);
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
      showLookedUpText(engine::kIntroductionKey, QStringLiteral("Introduction"));
      return;
    case kHelp:
      showLookedUpText(engine::kHelpKey, QStringLiteral("Aide"));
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

// The text begins with a line break before its first line.
QString lookedUpText(engine::Lancement& lancement, std::string_view key) {
  QString text = windows::displayText(lancement.LookupText(key, engine::Layout::Lines));
  if (text.startsWith(QLatin1Char('\n'))) text.remove(0, 1);
  return text;
}

void frmIntro::showLookedUpText(std::string_view key, const QString& title) {
  const QString text = lookedUpText(lancement_, key);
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

#include "viewer/frmdefil.h"

#include <QShortcut>
#include <string>

#include "engine/Lancement.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/Pictures.h"
#include "windows/TextSize.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"

namespace viewer {

namespace {

const QColor kBackground(0x00, 0x00, 0xC0);

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

windows::PictureBox* makeCardBox(QWidget* parent, const char* name) {
  auto* box = new windows::PictureBox(windows::PictureBox::Fit::NaturalSize,
                                      windows::PictureBox::Border::SingleLine, parent);
  box->setObjectName(QString::fromUtf8(name));
  windows::placeTwips(box, 0, 0, 3105, 5340);
  return box;
}

}  // namespace

frmdefil::frmdefil(engine::Lancement& lancement, std::function<void()> onReturn)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      onReturn_(std::move(onReturn)),
      cardBack_(makeCardBox(this, "Image2")),
      meaning_(new QPlainTextEdit(QStringLiteral("Text1"), this)),
      card_(makeCardBox(this, "Image1")),
      previous_(makeButton(this, "Command3", "Précédente")),
      next_(makeButton(this, "Command1", "Suivante")),
      back_(makeButton(this, "Command2", "Retour")),
      footer_(new QLabel(QStringLiteral("TorvenKale - Pellicorne"), this)) {
  setObjectName(QStringLiteral("frmdefil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Les Lames une par une.."));
  setFont(windows::defaultFont());
  resize(windows::px(11565), windows::px(6435));
  windows::setBackground(this, kBackground);

  windows::placeTwips(cardBack_, 270, 270, 3105, 5340);
  windows::showCardBack(*cardBack_);

  meaning_->setObjectName(QStringLiteral("Text1"));
  windows::placeTwips(meaning_, 3465, 270, 4650, 5775);
  windows::setTextBoxBackground(meaning_, Qt::white);
  meaning_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  meaning_->setTabChangesFocus(true);

  windows::placeTwips(card_, 8235, 270, 3105, 5340);
  windows::placeTwips(previous_, 8235, 5715, 1185, 330);
  windows::placeTwips(next_, 10260, 5715, 1095, 330);
  windows::placeTwips(back_, 1305, 5805, 1050, 330);

  footer_->setObjectName(QStringLiteral("Label1"));
  windows::placeTwips(footer_, 4455, 6075, 3210, 240);
  footer_->setFont(windows::zurichCalligraphic(9, true));
  footer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  windows::setBackground(footer_, kBackground);
  windows::setTextColour(footer_, QColor(0xFF, 0xFF, 0x00));

  setTabOrder(meaning_, next_);
  setTabOrder(next_, back_);
  setTabOrder(back_, previous_);

  connect(next_, &QPushButton::clicked, this, &frmdefil::nextCard);
  connect(previous_, &QPushButton::clicked, this, &frmdefil::previousCard);
  // The keys page as the buttons do; in the text, the arrows keep moving its cursor.
  auto* forward = new QShortcut(this);
  forward->setKeys({QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});
  connect(forward, &QShortcut::activated, this, &frmdefil::nextCard);
  auto* backward = new QShortcut(this);
  backward->setKeys({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
  connect(backward, &QShortcut::activated, this, &frmdefil::previousCard);
  windows::followTextSize(meaning_);
  connect(back_, &QPushButton::clicked, this, &frmdefil::returnToMenu);
  windows::leaveOnWindowManagerClose(this, [this] { returnToMenu(); });
}

void frmdefil::Load() {
  // Its own deck in card order: slot n holds card n. The shared draw mode is left alone, so the
  // games after the viewer still shuffle and draw.
  lancement_.BuildDeck(1);
  currentCard_ = 1;
  showCurrentCard();
  footer_->setText(QStringLiteral("TorvenKale - Pellicorne - Tous droits réservés."));
  show();
  activateWindow();
  meaning_->setFocus();
}

void frmdefil::nextCard() {
  currentCard_ = currentCard_ == engine::kCardCount ? 1 : currentCard_ + 1;
  showCurrentCard();
}

void frmdefil::previousCard() {
  currentCard_ = currentCard_ == 1 ? engine::kCardCount : currentCard_ - 1;
  showCurrentCard();
}

void frmdefil::returnToMenu() {
  close();
  onReturn_();
}

void frmdefil::showCurrentCard() {
  windows::showCard(*card_, lancement_, currentCard_);
  std::string meaning;
  lancement_.ShowCardMeaning(currentCard_, meaning);
  meaning_->setPlainText(windows::displayText(meaning));
}

}  // namespace viewer

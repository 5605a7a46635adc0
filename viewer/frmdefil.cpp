/*
 * Shows one card at a time beside its meaning and pages through the deck in a ring. The
 * constructor lays out and connects the controls but fills in no card: Load has to follow, as it
 * builds the deck and makes the window visible. Buttons and shortcuts alike go through nextCard or
 * previousCard, which move currentCard_ and leave picture and text to showCurrentCard. The Retour
 * button and the window manager's close both end in returnToMenu.
 */
#include "viewer/frmdefil.h"

#include <QShortcut>
#include <string>

#include "engine/Lancement.h"
#include "menus/MenuBar.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/Pictures.h"
#include "windows/TextSize.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowSizes.h"

namespace viewer {

namespace {

const QColor kBackground(0x00, 0x00, 0xC0);

// Only the left edge varies, so card back and face stand level at one size. The back ends at 270 +
// 3105 = 3375 twips, 90 short of the text box.
windows::PictureBox* makeCardBox(QWidget* parent, const char* name, int left) {
  auto* box = new windows::PictureBox(windows::PictureBox::Fit::NaturalSize,
                                      windows::PictureBox::Border::SingleLine, parent);
  windows::applyDesign(box, name, {left, 270, 3105, 5340});
  return box;
}

}  // namespace

// The engine is held by reference and must outlive the window. Members initialise in the order the
// class declares them: area_ has to stay ahead of the controls that take it as parent.
frmdefil::frmdefil(engine::Lancement& lancement, std::function<void()> onReturn)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      onReturn_(std::move(onReturn)),
      area_(menus::makeDesignArea(this)),
      cardBack_(makeCardBox(area_, "Image2", 270)),
      meaning_(
          windows::designControl<QPlainTextEdit>(area_, "Text1", "Text1", {3465, 270, 4650, 5775})),
      card_(makeCardBox(area_, "Image1", 8235)),
      previous_(windows::designControl<QPushButton>(area_, "Command3", "Précédente",
                                                    {8235, 5715, 1185, 330})),
      next_(windows::designControl<QPushButton>(area_, "Command1", "Suivante",
                                                {10260, 5715, 1095, 330})),
      back_(windows::designControl<QPushButton>(area_, "Command2", "Retour",
                                                {1305, 5805, 1050, 330})),
      footer_(windows::designControl<windows::DesignLabel>(
          area_, "Label1", "TorvenKale - Pellicorne", {4455, 6075, 3210, 240},
          {.text = QColor(0xFF, 0xFF, 0x00), .background = kBackground})) {
  setObjectName(QStringLiteral("frmdefil"));
  // Closing deletes the window, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Les Lames une par une.."));
  setFont(windows::defaultFont());
  windows::setBackground(this, kBackground);

  windows::showCardBack(*cardBack_);

  windows::setTextBoxBackground(meaning_, Qt::white);
  meaning_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  meaning_->setTabChangesFocus(true);

  footer_->setFont(windows::zurichCalligraphic(9, true));
  footer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Tab goes from the text to Suivante, Retour, then Précédente; each call continues from the
  // previous one's second control, so their order matters.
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
  menus::addMenuBar(this, area_, windows::pixelSize(windows::designSize("frmdefil")),
                    {.wayOut = back_});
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
  // Cards count from 1, so the step after the last goes to 1, not 0: of 27 cards, 26 leads to 27
  // and 27 to 1.
  currentCard_ = currentCard_ == engine::kCardCount ? 1 : currentCard_ + 1;
  showCurrentCard();
}

void frmdefil::previousCard() {
  currentCard_ = currentCard_ == 1 ? engine::kCardCount : currentCard_ - 1;
  showCurrentCard();
}

void frmdefil::returnToMenu() {
  // The deletion that close() brings waits for the event loop, so onReturn_ can still be called
  // here.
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

#include "viewer/frmdefil.h"

#include <string>

#include "app/DisplayText.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "app/Twips.h"
#include "app/WindowDesign.h"
#include "app/WindowManagerClose.h"
#include "engine/Lancement.h"

namespace viewer {

namespace {

const QColor kBackground(0x00, 0x00, 0xC0);

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

app::PictureBox* makeCardBox(QWidget* parent, const char* name) {
  auto* box = new app::PictureBox(app::PictureBox::Fit::NaturalSize,
                                  app::PictureBox::Border::SingleLine, parent);
  box->setObjectName(QString::fromUtf8(name));
  app::placeTwips(box, 0, 0, 3105, 5340);
  return box;
}

}  // namespace

frmdefil::frmdefil(engine::Lancement& lancement, std::function<void()> onReturn)
    : QWidget(nullptr, app::kNoControlBox),
      lancement_(lancement),
      onReturn_(std::move(onReturn)),
      image2_(makeCardBox(this, "Image2")),
      text1_(new QPlainTextEdit(QStringLiteral("Text1"), this)),
      image1_(makeCardBox(this, "Image1")),
      command3_(makeButton(this, "Command3", "Précédente")),
      command1_(makeButton(this, "Command1", "Suivante")),
      command2_(makeButton(this, "Command2", "Retour")),
      label1_(new QLabel(QStringLiteral("TorvenKale - Pellicorne"), this)) {
  setObjectName(QStringLiteral("frmdefil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Les Lames une par une.."));
  setFont(app::defaultFont());
  resize(app::px(11565), app::px(6435));
  app::setBackground(this, kBackground);

  app::placeTwips(image2_, 270, 270, 3105, 5340);
  app::showCardBack(*image2_);

  text1_->setObjectName(QStringLiteral("Text1"));
  app::placeTwips(text1_, 3465, 270, 4650, 5775);
  app::setTextBoxBackground(text1_, Qt::white);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setTabChangesFocus(true);

  app::placeTwips(image1_, 8235, 270, 3105, 5340);
  app::placeTwips(command3_, 8235, 5715, 1185, 330);
  app::placeTwips(command1_, 10260, 5715, 1095, 330);
  app::placeTwips(command2_, 1305, 5805, 1050, 330);

  label1_->setObjectName(QStringLiteral("Label1"));
  app::placeTwips(label1_, 4455, 6075, 3210, 240);
  label1_->setFont(app::zurichCalligraphic(9, true));
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  app::setBackground(label1_, kBackground);
  app::setTextColour(label1_, QColor(0xFF, 0xFF, 0x00));

  setTabOrder(text1_, command1_);
  setTabOrder(command1_, command2_);
  setTabOrder(command2_, command3_);

  connect(command1_, &QPushButton::clicked, this, &frmdefil::nextCard);
  connect(command3_, &QPushButton::clicked, this, &frmdefil::previousCard);
  connect(command2_, &QPushButton::clicked, this, &frmdefil::returnToMenu);
  app::leaveOnWindowManagerClose(this, [this] { returnToMenu(); });
}

void frmdefil::Load() {
  // Its own deck in card order: slot n holds card n. The shared draw mode is left alone, so the
  // games after the viewer still shuffle and draw.
  lancement_.BuildDeck(1);
  currentCard_ = 1;
  showCurrentCard();
  label1_->setText(QStringLiteral("TorvenKale - Pellicorne - Tous droits réservés."));
  show();
  activateWindow();
  text1_->setFocus();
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
  app::showCard(*image1_, lancement_, currentCard_);
  std::string meaning;
  lancement_.ShowCardMeaning(currentCard_, meaning);
  text1_->setPlainText(app::displayText(meaning));
}

}  // namespace viewer

/*
 * Lets the player build up an engine::Laying by picking cards from a grid, and hands it to the run
 * only on acceptance. The dialog works on its own laying_, which is the single source of state:
 * lay and takeBack change it, then refresh derives from it the enabled buttons, the pictures and
 * the prompt. Focus is moved after refresh, because a disabled button cannot take it. layOwnCards
 * wraps the whole exchange, from the modal dialog to the final Lancement::LayCards.
 */
#include "spreads/LayCardsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/GameDescription.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "windows/AccessibleNames.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/WindowPlacement.h"

namespace spreads {

namespace {

// Also the step of the Up and Down keys, so the grid and the keyboard stay in agreement; 27 cards
// make three rows of nine.
constexpr int kColumns = 9;
// The cards in the grid, and the positions to fill, at about a quarter of their size.
constexpr QSize kCardSize(58, 100);
constexpr QSize kPlaceSize(70, 121);
// Room kept around the dialog in the work area for the window manager's frame.
constexpr QSize kFrameRoom(16, 48);

QString role(engine::GameKind game, int position) {
  // The place is dereferenced unchecked, so `position` must be one that the game describes.
  return windows::toQString(engine::describe(game).place(position)->role);
}

}  // namespace

LayCardsDialog::LayCardsDialog(engine::Lancement& lancement, engine::GameKind game,
                               engine::Laying laying, QWidget* parent)
    : QDialog(parent), lancement_(lancement), game_(game), laying_(std::move(laying)) {
  setWindowTitle(QStringLiteral("Poser mes lames"));
  setFont(windows::defaultFont());
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  prompt_ = new QLabel(this);
  prompt_->setWordWrap(true);
  layout->addWidget(prompt_);

  auto* grid = new QGridLayout;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const engine::CardFace face =
        lancement_.FaceOf(lancement_.FindDeckSlot(engine::twoDigitNumber(card)));
    // A QPushButton inside a QDialog is an auto-default button, so Enter presses the one that has
    // the focus; this is how Enter lays a card.
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Lame%1").arg(card, 2, 10, QLatin1Char('0')));
    const QString name =
        windows::cardPictureName(windows::CardSide::Face, card, windows::toQString(face.name));
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setIcon(QIcon(windows::cardPicture(lancement_, face.pictureName, devicePixelRatioF())));
    // The arrow keys reach the focused button first, so the dialog has to filter each button to
    // use them for the grid.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, card] { lay(card); });
    // Card 10 gives row 9 / 9 = 1 and column 9 % 9 = 0, the start of the second row.
    grid->addWidget(button, (card - 1) / kColumns, (card - 1) % kColumns);
    cards_.push_back(button);
  }
  layout->addLayout(grid);

  auto* row = new QHBoxLayout;
  for (int position : laying_.positions()) {
    auto* place = new QVBoxLayout;
    auto* picture = new windows::PictureBox(windows::PictureBox::Fit::Stretch,
                                            windows::PictureBox::Border::SingleLine, this);
    picture->setAccessibleDescription(role(game_, position));
    auto* caption = new QLabel(role(game_, position), this);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place->addWidget(picture, 0, Qt::AlignHCenter);
    place->addWidget(caption);
    row->addLayout(place);
    places_.push_back(picture);
    captions_.push_back(caption);
  }
  row->addStretch();
  layout->addLayout(row);

  auto* buttons = new QHBoxLayout;
  clear_ = new QPushButton(QStringLiteral("Effacer"), this);
  accept_ = new QPushButton(QStringLiteral("Valider"), this);
  auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
  buttons->addStretch();
  for (QPushButton* button : {clear_, accept_, cancel}) buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(clear_, &QPushButton::clicked, this, &LayCardsDialog::takeBack);
  connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The sizes need the finished layout, and the first focus needs refresh to have disabled the
  // cards already on the table. Starting from card 0 with step 1 makes card 1 the first candidate.
  fitCardsInWorkArea();
  refresh();
  moveFocus(0, 1);  // the first card that can be laid
}

// On a small work area, or at a large scale, the cards are drawn smaller, in steps of a tenth,
// until the whole dialog and its buttons fit.
void LayCardsDialog::fitCardsInWorkArea() {
  const QSize room = windows::workArea(parentWidget() ? parentWidget() : this).size() - kFrameRoom;
  // Tries 100, 90 and so on down to 50 percent. At 50 the size is kept even if the dialog is still
  // too large, which bounds the loop.
  for (int percent = 100;; percent -= 10) {
    setCardSizes(percent);
    // Makes the layout take up the new sizes before its hint is read.
    layout()->activate();
    const QSize wanted = layout()->sizeHint();
    if (percent <= 50 || (wanted.width() <= room.width() && wanted.height() <= room.height())) {
      return;
    }
  }
}

void LayCardsDialog::setCardSizes(int percent) {
  // Multiplied before dividing, and QSize rounds the result: at 90 percent 58 by 100 becomes 52 by
  // 90.
  for (QPushButton* card : cards_) card->setIconSize(kCardSize * percent / 100);
  const QSize place = kPlaceSize * percent / 100;
  for (windows::PictureBox* picture : places_) picture->setFixedSize(place);
  // Captions are 40 pixels wider than their picture, 110 at full size, to leave the wrapped role
  // more room.
  for (QLabel* caption : captions_) caption->setFixedWidth(place.width() + 40);
}

QPushButton* LayCardsDialog::cardButton(int card) const {
  return cards_.at(static_cast<std::size_t>(card - 1));
}

void LayCardsDialog::lay(int card) {
  // A card that the laying refuses changes nothing, so neither the display nor the focus moves.
  if (!laying_.lay(card)) return;
  refresh();
  // Once every position is filled, Enter validates; until then the focus stays in the grid.
  if (laying_.full()) {
    // Works only after refresh, which has just enabled this button. Otherwise the focus goes to
    // the next free card, or backwards when none follows: after card 27 the search ahead ends at
    // once and card 26 is tried.
    accept_->setFocus();
  } else if (!moveFocus(card, 1)) {
    moveFocus(card, -1);
  }
}

void LayCardsDialog::takeBack() {
  if (laying_.cards().empty()) return;
  // Read before takeBack removes it from the laying; refresh then enables its button again, so
  // that it can receive the focus.
  const int card = laying_.cards().back();
  laying_.takeBack();
  refresh();
  cardButton(card)->setFocus();
}

void LayCardsDialog::refresh() {
  for (int card = 1; card <= engine::kCardCount; ++card) {
    cardButton(card)->setEnabled(laying_.isFree(card));
  }
  for (std::size_t i = 0; i < places_.size(); ++i) {
    // Cards are held in the order of the positions, so the i-th card belongs to the i-th picture,
    // and the pictures beyond the last card go back to a card back.
    if (i < laying_.cards().size()) {
      const int card = laying_.cards()[i];
      windows::showCard(*places_[i], lancement_,
                        lancement_.FindDeckSlot(engine::twoDigitNumber(card)));
    } else {
      windows::showCardBack(*places_[i]);
    }
  }
  // 0 stands for no position left to fill.
  const int next = laying_.nextPosition();
  prompt_->setText(
      next == 0
          ? QStringLiteral("Toutes les lames sont posées : pressez Valider.")
          : QStringLiteral("Choisissez la lame posée en place « %1 ».").arg(role(game_, next)));
  clear_->setEnabled(!laying_.cards().empty());
  accept_->setEnabled(laying_.full());
}

bool LayCardsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto it = std::find(cards_.begin(), cards_.end(), watched);
    const int step = [key = static_cast<QKeyEvent*>(event)->key()] {
      switch (key) {
        case Qt::Key_Left:
          return -1;
        case Qt::Key_Right:
          return 1;
        case Qt::Key_Up:
          return -kColumns;
        case Qt::Key_Down:
          return kColumns;
        default:
          return 0;
      }
    }();
    // The key is consumed even when no free card lies that way; otherwise QPushButton's own arrow
    // handling would move the focus by its own rules. Other keys have step 0 and go on to QDialog.
    if (it != cards_.end() && step != 0) {
      moveFocus(static_cast<int>(it - cards_.begin()) + 1, step);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool LayCardsDialog::moveFocus(int card, int step) {
  // Steps over disabled cards in the same direction: Down from card 5 tries 14, then 23, then
  // stops. Left from card 10 goes to 9, the end of the row above. `step` must not be 0, or a
  // disabled card would be tested forever.
  for (int next = card + step; next >= 1 && next <= engine::kCardCount; next += step) {
    if (cardButton(next)->isEnabled()) {
      cardButton(next)->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool layOwnCards(engine::Lancement& lancement, engine::GameKind game, std::vector<int> positions,
                 const std::vector<int>& onTable, QWidget* parent) {
  LayCardsDialog dialog(lancement, game,
                        engine::Laying(std::move(positions), lancement.CardsAt(onTable)), parent);
  // The run is written only after this test, so Escape or "Annuler" leaves it as it was.
  if (dialog.exec() != QDialog::Accepted || !dialog.laying().full()) return false;
  lancement.LayCards(dialog.laying());
  return true;
}

}  // namespace spreads

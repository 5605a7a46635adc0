/*
 * Carries the window, pictures and readings common to the spread screens, while a derived game
 * calls the protected steps in its own order. layPictures fills images_, which chainFocus,
 * showPosition and image(k) then rely on. Laying one's own cards is an action that offerLaying
 * enables and closeLaying disables; when it succeeds, the cardsLaid hook passes control back to
 * the game. Leaving, by the game's own way or the window manager's, runs through leaveGame.
 */
#include "spreads/SpreadScreen.h"

#include <QAction>
#include <utility>

#include "engine/GameDescription.h"
#include "engine/Lancement.h"
#include "engine/Laying.h"
#include "menus/MenuBar.h"
#include "spreads/LayCardsDialog.h"
#include "windows/Accessibility.h"
#include "windows/AccessibleNames.h"
#include "windows/DesignControls.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/KeyboardFocus.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

namespace spreads {

// The design is copied, but its places are a span, so the array behind them must still exist when
// layPictures reads it.
SpreadScreen::SpreadScreen(engine::Lancement& lancement, windows::SharedWindows& windows,
                           std::function<void()> onReturn, const Design& design)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      windows_(windows),
      onReturn_(std::move(onReturn)),
      design_(design),
      area_(menus::makeDesignArea(this)),
      layAction_(new QAction(QStringLiteral("&Poser mes lames…"), this)) {
  windows::exposeAsWindow(this);
  setObjectName(QString::fromLatin1(design_.name));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(windows::toQString(design_.title));
  setFont(windows::defaultFont());
  windows::setBackground(this, QColor(design_.background));
  windows::leaveOnWindowManagerClose(this, [this] { leaveGame(); });

  layAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // Stays off until offerLaying; a disabled action ignores its shortcut as well.
  layAction_->setEnabled(false);
  addAction(layAction_);
  connect(layAction_, &QAction::triggered, this, [this] {
    if (layOwnCards(lancement_, design_.game, engine::cardsToLay(design_.game), onTable_, this)) {
      // Set before cardsLaid so that an override already sees laid() as true. If the player
      // cancels, none of this runs and the action stays on offer.
      laid_ = true;
      closeLaying();
      cardsLaid();
    }
  });
}

void SpreadScreen::addMenuBar(QSize designSize, QPushButton* wayOut) {
  menus::addMenuBar(this, area_, designSize, {.wayOut = wayOut, .lay = layAction_});
}

void SpreadScreen::layPictures() {
  // Positions count from 1 and the vector from 0. With faceDown at 3, Image1 to Image3 get the
  // border and a card back, and Image4 onwards neither.
  for (int k = 1; k <= static_cast<int>(design_.places.size()); ++k) {
    const bool faceDown = k <= design_.faceDown;
    auto* image = new windows::PictureBox(
        windows::PictureBox::Fit::Stretch,
        faceDown ? design_.faceDownBorder : windows::PictureBox::Border::None, area_);
    const Place& place = design_.places[static_cast<std::size_t>(k - 1)];
    windows::applyDesign(
        image, QStringLiteral("Image%1").arg(k),
        {place.left, place.top, design_.cardSize.width(), design_.cardSize.height()});
    if (faceDown) windows::showCardBack(*image);
    image->setAccessibleDescription(windows::spreadPlace(design_.game, k));
    connect(image, &windows::PictureBox::clicked, this,
            [this, k] { windows_.ShowEnlargedCard(k); });
    images_.push_back(image);
  }
}

void SpreadScreen::chainFocus(std::initializer_list<QWidget*> buttons) {
  std::vector<QWidget*> order(buttons);
  // Takes the pictures that exist now, so layPictures must have run before, or they would be left
  // out of the chain.
  order.insert(order.end(), images_.begin(), images_.end());
  windows::chainFocus(order);
  order.front()->setFocus();
  windows_.offerReadingKey(this);
}

void SpreadScreen::showPosition(int k) {
  // The card is set before the picture is shown, so a hidden picture does not appear with its
  // former content.
  windows::showCard(*image(k), lancement_, lancement_.SlotAt(k));
  image(k)->show();
}

void SpreadScreen::showReading(std::string_view caption, const std::string& text) {
  lancement_.NoteShown(std::string(caption), text);
  windows_.readingWindow().setWindowTitle(windows::toQString(caption));
  windows_.setReading(text);
}

void SpreadScreen::showSynthesis(const std::string& text) {
  lancement_.NoteShown(std::string(engine::describe(design_.game).synthesisCaption), text);
  windows_.setReading(text);
}

void SpreadScreen::offerLaying(std::vector<int> onTable) {
  // Kept for the moment the action is triggered, which may be much later; another call replaces
  // the list.
  onTable_ = std::move(onTable);
  layAction_->setEnabled(true);
}

void SpreadScreen::closeLaying() {
  layAction_->setEnabled(false);
}

bool SpreadScreen::layMore(std::vector<int> positions, const std::vector<int>& onTable) {
  // Unlike the action, this neither sets laid_ nor calls cardsLaid, so the caller must show the
  // new cards itself when it gets true.
  return layOwnCards(lancement_, design_.game, std::move(positions), onTable, this);
}

void SpreadScreen::openAtTopLeft() {
  windows::keepPlaced(this, windows::atTopLeftOfWorkArea(this));
  show();
  lancement_.BuildDeck();
  // The position is worked out from this screen's outer frame when the function is called, hence
  // after the screen has been placed and shown. Subtracting the overlap from the right edge puts
  // the window's left edge slightly inside the screen.
  windows::keepPlaced(&windows_.readingWindow(), [this](const QSize& outerSize) {
    const QRect screen = windows::outerFrame(this);
    const QPoint corner(screen.x() + screen.width() - windows::px(windows::kReadingOverCross),
                        windows::workArea(this).top());
    return QRect(corner, outerSize);
  });
}

void SpreadScreen::leaveGame() {
  lancement_.SetDrawMode(0);
  // Deletion on close is deferred to the event loop, so the members used below are still valid.
  // onReturn_ comes last, when both windows have been dealt with.
  close();
  windows_.unloadReadingWindow();
  onReturn_();
}

}  // namespace spreads

#pragma once
// What the Cross and the Question screens share: a window of the game's design holding its card
// pictures Image1 to ImageN, each named for screen readers by its place and showing its card
// enlarged when clicked; the keyboard's way from the game's buttons through the pictures, and F6
// into the reading text; the readings shown, noted in the game in progress before the reading
// window gets them; "Poser mes lames…" for the player who lays the cards of a deck of their own
// (LayCardsDialog.h); and the way back to the menu. Each game declares its places and keeps its
// rules, its buttons and its texts.

#include <QRgb>
#include <QSize>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameRecord.h"
#include "windows/PictureBox.h"

class QAction;
class QPushButton;

namespace engine {
class Lancement;
}

namespace windows {
class SharedWindows;
}

namespace spreads {

class SpreadScreen : public QWidget {
  Q_OBJECT
 public:
  // Where a picture lies, in twips from the window's top left corner.
  struct Place {
    int left, top;
  };
  // A game's screen as its design gives it.
  struct Design {
    const char* name;                            // the window's objectName: "frmCroix"
    std::string_view title;                      // "La Croix."
    QRgb background;                             // #RRGGBB
    engine::GameKind game;                       // whose places, captions and synthesis
    QSize cardSize;                              // every picture's size, in twips
    std::span<const Place> places;               // Image1 to ImageN
    int faceDown;                                // Image1 to this one open on a card back
    windows::PictureBox::Border faceDownBorder;  // the border of those; the others have none
  };

  // The picture of position k, 1 to N.
  windows::PictureBox* image(int k) const { return images_.at(static_cast<std::size_t>(k - 1)); }

 protected:
  // A fresh screen with the design's window values, no controls yet. It deletes itself when
  // closed; `onReturn` runs when the game has been left and its windows closed.
  SpreadScreen(engine::Lancement& lancement, windows::SharedWindows& windows,
               std::function<void()> onReturn, const Design& design);

  // The designed client area, below the menu bar, in which the controls lie.
  QWidget* designArea() const { return area_; }
  // Gives the screen its menu bar and context menu, the client area keeping `designSize`
  // (pixels); `wayOut` is the screen's own way back to the menu.
  void addMenuBar(QSize designSize, QPushButton* wayOut);

  // Creates Image1 to ImageN in their order, each lying over those before it.
  void layPictures();
  // Tab goes through `buttons`, then the pictures in their order; the first button has the focus
  // when the screen opens, and F6 goes into the reading text.
  void chainFocus(std::initializer_list<QWidget*> buttons);
  // Shows the card of position k face up in its picture.
  void showPosition(int k);
  // Notes `text` in the game under `caption`, then shows it there in the reading window.
  void showReading(std::string_view caption, const std::string& text);
  // Notes `text` in the game under the game's synthesis caption, then puts it into the reading
  // window, whose caption stays.
  void showSynthesis(const std::string& text);
  // Closes the screen and the reading window and goes back to the menu; the run draws its cards
  // again.
  void leaveGame();
  // The opening steps of a screen at the top left corner of the work area: placed there before
  // it is shown, so that it appears there at once; the deck built; the reading window kept beside
  // it, loaded but hidden, its left edge 50 twips inside the screen's right edge and its top at
  // the top of the work area, clear of the cards and the buttons.
  void openAtTopLeft();

  // Offers "Poser mes lames…" (Ctrl+L, the bar and the window's context menu) for the cards that
  // the game's "Tirage" shows, the cards at the positions `onTable` lying already, until
  // closeLaying.
  void offerLaying(std::vector<int> onTable);
  // The first card of the visit is shown: its cards are drawn or laid from now on.
  void closeLaying();
  // The player has just laid the cards that "Tirage" shows; a game that shows them at once does
  // it here.
  virtual void cardsLaid() {}
  // Whether the player laid this visit's cards.
  bool laid() const { return laid_; }
  // In a laid game: asks for the cards of `positions`, those at the positions `onTable` lying
  // already; true once they are laid, false when the player cancelled.
  bool layMore(std::vector<int> positions, const std::vector<int>& onTable);

  engine::Lancement& lancement_;
  windows::SharedWindows& windows_;

 private:
  std::function<void()> onReturn_;
  Design design_;
  std::vector<windows::PictureBox*> images_;
  QWidget* area_;
  QAction* layAction_;        // "Poser mes lames…", enabled while offered
  std::vector<int> onTable_;  // the positions whose cards lie when the player lays the first
  bool laid_ = false;
};

}  // namespace spreads

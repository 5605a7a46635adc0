/*
 * Shows the one card of the day, either dealt now or brought back from an earlier opening. The
 * constructor only builds the window; Load, called once the game has begun, looks for a card
 * already kept for today and shows it, or else leaves the card face down. "Tirage" and a card laid
 * by the player then take one path through tirageClick. Both ways end in showDayCard, which swaps
 * the buttons and fills the reading window. The same keeper is handed to the lookup and to the
 * deal.
 */
#include "daycard/frmJour.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <array>

#include "engine/GameDescription.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/LineBreaks.h"
#include "engine/games/DayCard.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/SharedWindows.h"
#include "windows/WindowSizes.h"

namespace daycard {

namespace {

using engine::kCrLf;

constexpr int kDayPosition = engine::kDayCardRow.first;

// Image1, the card at the enlarged card's size, in the middle of the screen.
constexpr std::array<spreads::SpreadScreen::Place, 1> kImagePlaces{{{2257, 1020}}};

const spreads::SpreadScreen::Design kDesign{
    .name = "frmJour",
    .title = "La Lame du jour.",
    .background = qRgb(0x40, 0x40, 0x80),
    .game = engine::GameKind::DayCard,
    .cardSize = QSize(3045, 5280),
    .places = kImagePlaces,
    .faceDown = 1,
    .faceDownBorder = windows::PictureBox::Border::SingleLine,
};

constexpr std::string_view kOpeningGuidance =
    "Pressez le bouton tirage pour découvrir la lame du jour.";
constexpr std::string_view kDrawnGuidance =
    "Voici votre lame du jour. Revenez demain pour découvrir la suivante.";
constexpr std::string_view kLaidGuidance =
    "Vous avez posé votre lame du jour. Revenez demain pour la suivante.";
// "Retour" beside "Tirage", then alone in the middle once the card is shown.
constexpr windows::TwipsPlace kBackBesideDraw{3840, 7440, 1140, 330};
// The centre is 3210 + 1140 / 2 = 3780 twips, the same as that of the date and guidance labels.
// "Tirage" and "Retour" side by side span 2580 to 4980, which has that centre too, so moving one
// button means moving the others.
constexpr windows::TwipsPlace kBackAlone{3210, 7440, 1140, 330};
// Over the day's line in the reading.
constexpr std::string_view kDayLineHeading = "Pour aujourd’hui\u00A0:";

}  // namespace

QString spokenDate(const std::string& date) {
  const QDate day = QDate::fromString(QString::fromStdString(date), Qt::ISODate);
  if (!day.isValid()) return QString::fromStdString(date);
  QString spoken =
      QLocale(QLocale::French, QLocale::France).toString(day, QStringLiteral("dddd d MMMM yyyy"));
  // The French locale gives "samedi 19 décembre 2026" in lower case, and this makes it "Samedi 19
  // décembre 2026". The test keeps the index off an empty string.
  if (!spoken.isEmpty()) spoken[0] = spoken[0].toUpper();
  return spoken;
}

frmJour::frmJour(engine::Lancement& lancement, windows::SharedWindows& windows,
                 std::function<void()> onReturn, engine::Today today)
    : SpreadScreen(lancement, windows, std::move(onReturn), kDesign), today_(std::move(today)) {
  // Pictures, labels, then buttons: Qt stacks later siblings above earlier ones.
  layPictures();
  date_ = windows::designControl<windows::DesignLabel>(
      designArea(), "Label1", "", {135, 300, 7290, 510}, {.text = QColor(0xFF, 0xFF, 0x00)});
  date_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  date_->setFont(windows::zurichCalligraphic(14, true));
  guidance_ = windows::designControl<windows::DesignLabel>(
      designArea(), "Label2", kOpeningGuidance, {900, 6480, 5760, 690}, {.text = Qt::white});
  guidance_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  guidance_->setWordWrap(true);

  draw_ = windows::designControl<QPushButton>(designArea(), "Command1", "Tirage",
                                              {2580, 7440, 1140, 330});
  back_ = windows::designControl<QPushButton>(designArea(), "Command2", "Retour", kBackBesideDraw);
  // The buttons, then the card.
  chainFocus({draw_, back_});
  addMenuBar(windows::pixelSize(windows::designSize("frmJour")), back_);

  connect(draw_, &QPushButton::clicked, this, &frmJour::tirageClick);
  connect(back_, &QPushButton::clicked, this, &frmJour::leaveGame);
}

void frmJour::Load() {
  // Read once, so the date on the label and the date looked up agree even if midnight passes
  // between the two.
  const std::string today = today_();
  date_->setText(spokenDate(today));
  openAtTopLeft();
  if (const auto kept = engine::placeDayCard(lancement_, keeper_, today)) {
    // Seen already today: the game begun for this opening is no game of its own, and the
    // journal keeps nothing more of the day.
    lancement_.EndGame();
    // The return that follows leaves laying unoffered, so a day that has its card takes no second
    // one.
    showDayCard(*kept);
    return;
  }
  offerLaying({});
}

void frmJour::tirageClick() {
  closeLaying();
  // The date is asked anew, so the deal goes by the day of the click and not by the one Load read.
  // When no card comes back, the card stays face down and "Tirage" stays visible.
  if (const auto dealt = engine::dealDayCard(lancement_, keeper_, today_(), laid())) {
    showDayCard(*dealt);
  }
}

void frmJour::cardsLaid() {
  tirageClick();
}

void frmJour::showDayCard(const engine::KeptDayCard& card) {
  closeLaying();
  // "Retour" takes the place of "Tirage" in the keyboard's way.
  const bool focused = draw_->hasFocus();
  // Hiding a widget that has the focus makes Qt move the focus elsewhere, so hasFocus had to be
  // read before this.
  draw_->hide();
  windows::applyDesign(back_, QStringLiteral("Command2"), kBackAlone);
  if (focused) back_->setFocus();

  showPosition(kDayPosition);
  // Held in a string of its own, because the day's line is appended to it below.
  std::string text = lancement_.ReadPosition(kDayPosition, 0);
  const std::string number = engine::twoDigitNumber(card.card);
  text += kCrLf;
  text += kCrLf;
  text += kDayLineHeading;
  text +=
      lancement_.LookupText(engine::CardKey(number, engine::kSectionDay), engine::Layout::Joined);
  showReading(engine::describe(engine::GameKind::DayCard).place(kDayPosition)->caption, text);
  // The flag comes with the card, so a later opening on the same day still tells a laid card from
  // a drawn one.
  guidance_->setText(windows::toQString(card.laid ? kLaidGuidance : kDrawnGuidance));
  windows_.showReadingWindow();
}

}  // namespace daycard

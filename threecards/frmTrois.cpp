#include "threecards/frmTrois.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "engine/GameDescription.h"
#include "engine/Lancement.h"
#include "threecards/ThreeCardsTexts.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/SharedWindows.h"
#include "windows/WindowSizes.h"

namespace threecards {

namespace {

using engine::GameKind;

const engine::GameDescription& game() {
  return engine::describe(GameKind::ThreeCards);
}

// The three cards in a row across the window, in twips; every image is 2265 x 3930, the cards'
// own proportions. The window is the Cross's size, so that the reading window lies beside it as
// it lies beside the Cross.
constexpr int kCardWidth = 2265;
constexpr int kCardHeight = 3930;
constexpr int kCardsTop = 1440;
constexpr std::array<spreads::SpreadScreen::Place, kThreeCards> kImagePlaces{{
    {270, kCardsTop},
    {2655, kCardsTop},
    {5040, kCardsTop},
}};
// The role of each card, under it.
constexpr int kRoleTop = kCardsTop + kCardHeight + 90;
constexpr int kRoleHeight = 450;
// The buttons, centred under the row.
constexpr windows::TwipsPlace kFirstButton{3210, 6120, 1140, 330};
constexpr windows::TwipsPlace kSecondButton{3210, 6540, 1140, 330};

// The cards open face down, in a single-line frame, on the game's own colour.
spreads::SpreadScreen::Design design() {
  return {
      .name = "frmTrois",
      .title = "Les Trois Lames.",
      .background = 0xFF000000u | game().colour,
      .game = GameKind::ThreeCards,
      .cardSize = QSize(kCardWidth, kCardHeight),
      .places = kImagePlaces,
      .faceDown = kThreeCards,
      .faceDownBorder = windows::PictureBox::Border::SingleLine,
  };
}

}  // namespace

frmTrois::frmTrois(engine::Lancement& lancement, windows::SharedWindows& windows,
                   std::function<void()> onReturn)
    : SpreadScreen(lancement, windows, std::move(onReturn), design()) {
  layPictures();
  for (int k = 1; k <= kThreeCards; ++k) {
    const Place& card = kImagePlaces[static_cast<std::size_t>(k - 1)];
    auto* role = windows::designControl<windows::DesignLabel>(
        designArea(), QStringLiteral("Label%1").arg(k + 2), game().place(k)->caption,
        {card.left, kRoleTop, kCardWidth, kRoleHeight}, {.text = QColor(0xFF, 0xFF, 0x00)});
    role->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    role->setWordWrap(true);
  }
  auto* footer = windows::designControl<windows::DesignLabel>(
      designArea(), "Label1", "TorvenKale, Pellicorne.", {2160, 8190, 3240, 285},
      {.text = QColor(0xFF, 0xFF, 0x00)});
  footer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  footer->setFont(windows::zurichCalligraphic(8.25, true));
  guidance_ = windows::designControl<windows::DesignLabel>(
      designArea(), "Label2", kOpeningGuidance, {270, 180, 7035, 1140}, {.text = Qt::white});
  guidance_->setWordWrap(true);

  draw_ = windows::designControl<QPushButton>(designArea(), "Command1", "Tirage", kFirstButton);
  synthesis_ =
      windows::designControl<QPushButton>(designArea(), "Command4", "Synthèse", kFirstButton);
  back_ = windows::designControl<QPushButton>(designArea(), "Command2", "Retour", kSecondButton);
  synthesis_->hide();
  // The buttons, then the cards from left to right.
  chainFocus({draw_, synthesis_, back_});
  offerLaying({});
  addMenuBar(windows::pixelSize(windows::designSize("frmCroix")), back_);

  connect(draw_, &QPushButton::clicked, this, &frmTrois::tirageClick);
  connect(synthesis_, &QPushButton::clicked, this, &frmTrois::syntheseClick);
  connect(back_, &QPushButton::clicked, this, &frmTrois::leaveGame);
}

// As the Cross: the screen at the top left corner of the work area, the reading window waiting
// beside it.
void frmTrois::Load() {
  openAtTopLeft();
}

void frmTrois::tirageClick() {
  closeLaying();
  ++drawCount_;
  drawCard(game().drawn.at(drawCount_));
  if (drawCount_ == kThreeCards) {
    // "Synthèse" takes the place of "Tirage", and its keyboard focus.
    const bool focused = draw_->hasFocus();
    draw_->hide();
    synthesis_->show();
    if (focused) synthesis_->setFocus();
    drawCount_ = 0;
  }
  windows_.showReadingWindow();
}

// Unlike the Cross's, the synthesis is shown under its own caption.
void frmTrois::syntheseClick() {
  showReading(game().synthesisCaption, synthesisText_);
  windows_.showReadingWindow();
}

void frmTrois::drawCard(int k) {
  lancement_.DrawPosition(k);
  if (lancement_.SlotAt(k) <= 0) return;

  const engine::PositionRange& row = game().drawn;
  const int n = row.rank(k);
  showPosition(k);
  // The third card closes the row with the meetings of the three.
  const std::string& R = lancement_.ReadPosition(k, k == row.last ? &row : nullptr);
  const engine::SpreadPlace& place = *game().place(k);
  showReading(place.caption, R);
  guidance_->setText(windows::displayText(guidanceAfter(n)));
  synthesisText_ = extendSynthesis(n, synthesisText_, place.heading, R);
}

}  // namespace threecards

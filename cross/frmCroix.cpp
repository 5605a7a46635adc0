#include "cross/frmCroix.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "engine/GameDescription.h"
#include "engine/Lancement.h"
#include "engine/Laying.h"
#include "engine/games/Cross.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/SharedWindows.h"
#include "windows/WindowDesign.h"
#include "windows/WindowSizes.h"

namespace cross {

namespace {

using engine::kCrossComplements;
using engine::kCrossRow;

// Image1 to Image10, in twips; every image is 1740 x 2805.
constexpr std::array<spreads::SpreadScreen::Place, 10> kImagePlaces{{
    {1980, 0},     // card 1, top centre
    {1980, 2880},  // card 2, centre
    {1980, 5760},  // card 3, bottom centre
    {135, 2880},   // card 4, left
    {3825, 2880},  // card 5, right
    {180, 0},      // complement of card 1
    {5625, 2880},  // complement of card 2
    {180, 5760},   // complement of card 3
    {3825, 5760},  // complement of card 4
    {5670, 5760},  // complement of card 5
}};

// The cross cards open face down, in a single-line frame.
const spreads::SpreadScreen::Design kDesign{
    .name = "frmCroix",
    .title = "La Croix.",
    .background = qRgb(0x80, 0x80, 0xFF),
    .game = engine::GameKind::Cross,
    .cardSize = QSize(1740, 2805),
    .places = kImagePlaces,
    .faceDown = kCrossRow.last,
    .faceDownBorder = windows::PictureBox::Border::SingleLine,
};

// The texts of a cross card or of a complement, by rank.
struct Texts {
  engine::PositionRange positions;
  std::string (*guidance)(int rank);
  std::string (*synthesis)(int rank, const std::string& S, const std::string& R);
  std::string_view readingTop;  // what the reading window shows above the reading
};

constexpr Texts kCrossCardTexts{kCrossRow, crossGuidance, extendSynthesis, ""};
// A complement's reading stands one line lower than a cross card's.
constexpr Texts kComplementTexts{kCrossComplements, complementGuidance, complementSynthesis, kCrLf};

}  // namespace

frmCroix::frmCroix(engine::Lancement& lancement, windows::SharedWindows& windows,
                   std::function<void()> onReturn)
    : SpreadScreen(lancement, windows, std::move(onReturn), kDesign),
      dialogAsker_(this),
      asker_(&dialogAsker_) {
  // Created bottom first: the pictures in their order, then the labels, then the buttons.
  layPictures();
  footer_ = windows::designControl<windows::DesignLabel>(
      designArea(), "Label1", "TorvenKale, Pellicorne.", {3870, 45, 3255, 285},
      {.text = QColor(0xFF, 0xFF, 0x00)});
  footer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  footer_->setFont(windows::zurichCalligraphic(8.25, true));
  guidance_ = windows::designControl<windows::DesignLabel>(
      designArea(), "Label2", kOpeningGuidance, {3825, 450, 3660, 1005}, {.text = Qt::white});
  guidance_->setWordWrap(true);

  draw_ = windows::designControl<QPushButton>(designArea(), "Command1", "Tirage",
                                              {5040, 1530, 825, 330});
  synthesis_ = windows::designControl<QPushButton>(designArea(), "Command4", "Synthèse",
                                                   {5040, 1530, 1140, 330});
  back_ = windows::designControl<QPushButton>(designArea(), "Command2", "Retour",
                                              {5040, 1890, 1140, 285});
  complements_ = windows::designControl<QPushButton>(designArea(), "Command3", "Compléments",
                                                     {5040, 2205, 1140, 330});
  for (QPushButton* later : {synthesis_, back_, complements_}) later->hide();
  // The buttons, then the cards: top, centre, bottom, left, right, then the complements.
  chainFocus({draw_, back_, complements_, synthesis_});
  offerLaying({});
  addMenuBar(windows::pixelSize(windows::designSize("frmCroix")), back_);

  connect(draw_, &QPushButton::clicked, this, &frmCroix::tirageClick);
  connect(synthesis_, &QPushButton::clicked, this, &frmCroix::syntheseClick);
  connect(back_, &QPushButton::clicked, this, &frmCroix::leaveGame);
  connect(complements_, &QPushButton::clicked, this, &frmCroix::complementsClick);
}

// The Cross at the top left corner of the work area, the reading window waiting beside it. The
// reading window goes before the Cross does ("Retour" unloads it).
void frmCroix::Load() {
  openAtTopLeft();
}

void frmCroix::setRankAsker(RankAsker* asker) {
  asker_ = asker ? asker : &dialogAsker_;
}

void frmCroix::tirageClick() {
  closeLaying();
  ++state_.DrawCount;
  DrawCrossCard(kCrossRow.at(state_.DrawCount));
  if (state_.DrawCount == kCrossCards) {
    // "Synthèse" takes the place of "Tirage", and its keyboard focus.
    const bool focused = draw_->hasFocus();
    draw_->hide();
    back_->show();
    complements_->show();
    synthesis_->show();
    if (focused) synthesis_->setFocus();
    state_.DrawCount = 0;
  }
  windows_.showReadingWindow();
}

void frmCroix::syntheseClick() {
  if (state_.allComplementsTaken()) complements_->hide();
  showSynthesis(state_.SynthesisText);
  windows_.showReadingWindow();
}

void frmCroix::complementsClick() {
  const std::optional<int> asked = askFreeRank(*asker_, state_);
  if (!asked) return;  // the program is ending
  const int rank = *asked;
  // In a laid game the player lays the complement too; cancelled, the rank stays free.
  if (laid() && !layMore({kCrossComplements.at(rank)}, tablePositions())) return;
  state_.ComplementTaken[rank] = 1;
  DrawCrossCard(kCrossComplements.at(rank));
  if (state_.allComplementsTaken()) {
    complements_->hide();
    guidance_->setText(windows::displayText(kAllComplementsGuidance));
  }
  ++state_.ComplementCount;
}

std::vector<int> frmCroix::tablePositions() const {
  std::vector<int> positions = engine::positionsOf(kCrossRow);
  for (int rank = 1; rank <= kCrossCards; ++rank) {
    if (state_.ComplementTaken[rank] == 1) positions.push_back(kCrossComplements.at(rank));
  }
  return positions;
}

// Draws position k and shows its card with its reading: a cross card, or the complement of a
// cross card (DrawCrossComplement in the design). A position left without a card changes nothing.
// Position 1 would also stay face down once its complement is taken, but a visit starts afresh
// and complements come only after the fifth card, so that cannot happen here.
void frmCroix::DrawCrossCard(int k) {
  lancement_.DrawPosition(k);
  if (lancement_.SlotAt(k) <= 0) return;

  const Texts& texts = kCrossRow.contains(k) ? kCrossCardTexts : kComplementTexts;
  const int rank = texts.positions.rank(k);
  showPosition(k);
  // The last card of the cross, and of the complements, closes its row with the meetings of the
  // five.
  const std::string& R =
      lancement_.ReadPosition(k, k == texts.positions.last ? &texts.positions : nullptr);
  showReading(engine::describe(engine::GameKind::Cross).place(k)->caption,
              std::string(texts.readingTop).append(R));
  guidance_->setText(windows::displayText(texts.guidance(rank)));
  state_.SynthesisText = texts.synthesis(rank, state_.SynthesisText, R);
}

}  // namespace cross

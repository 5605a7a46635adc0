#include "cross/frmCroix.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/Lancement.h"
#include "engine/SpreadPlaces.h"
#include "windows/AccessibleNames.h"
#include "windows/DesignControls.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/KeyboardFocus.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

namespace cross {

namespace {

const QColor kBackground(0x80, 0x80, 0xFF);

struct Place {
  int left, top;
};

// Image1 to Image10, in twips; every image is 1740 x 2805.
constexpr std::array<Place, 10> kImagePlaces{{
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

// The texts of a cross card or of a complement, by rank.
struct Texts {
  std::string_view (*caption)(int rank);
  std::string (*guidance)(int rank);
  std::string (*synthesis)(int rank, const std::string& S, const std::string& R);
  std::string_view readingTop;  // what the reading window shows above the reading
};

constexpr Texts kCrossCardTexts{crossCaption, crossGuidance, extendSynthesis, ""};
// A complement's reading stands one line lower than a cross card's.
constexpr Texts kComplementTexts{complementCaption, complementGuidance, complementSynthesis, kCrLf};

}  // namespace

frmCroix::frmCroix(engine::Lancement& lancement, windows::SharedWindows& windows,
                   std::function<void()> onReturn)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      windows_(windows),
      onReturn_(std::move(onReturn)),
      dialogAsker_(this),
      asker_(&dialogAsker_) {
  setObjectName(QStringLiteral("frmCroix"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("La Croix."));
  setFont(windows::defaultFont());
  windows::setBackground(this, kBackground);
  resize(windows::pixelSize(windows::designSize("frmCroix")));

  // Created bottom first: the pictures in their order, then the labels, then the buttons.
  for (int k = 1; k <= 10; ++k) {
    const bool crossCard = k <= kCrossCards;
    auto* image = new windows::PictureBox(
        windows::PictureBox::Fit::Stretch,
        crossCard ? windows::PictureBox::Border::SingleLine : windows::PictureBox::Border::None,
        this);
    const Place& place = kImagePlaces[k - 1];
    windows::applyDesign(image, QStringLiteral("Image%1").arg(k),
                         {place.left, place.top, 1740, 2805});
    if (crossCard) windows::showCardBack(*image);
    image->setAccessibleDescription(windows::spreadPlace(windows::Spread::Cross, k));
    connect(image, &windows::PictureBox::clicked, this,
            [this, k] { windows_.ShowEnlargedCard(k); });
    images_[k] = image;
  }

  footer_ = windows::designControl<windows::DesignLabel>(this, "Label1", "TorvenKale, Pellicorne.",
                                                         {3870, 45, 3255, 285},
                                                         {.text = QColor(0xFF, 0xFF, 0x00)});
  footer_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  footer_->setFont(windows::zurichCalligraphic(8.25, true));
  guidance_ = windows::designControl<windows::DesignLabel>(
      this, "Label2", kOpeningGuidance, {3825, 450, 3660, 1005}, {.text = Qt::white});
  guidance_->setWordWrap(true);

  draw_ = windows::designControl<QPushButton>(this, "Command1", "Tirage", {5040, 1530, 825, 330});
  synthesis_ =
      windows::designControl<QPushButton>(this, "Command4", "Synthèse", {5040, 1530, 1140, 330});
  back_ = windows::designControl<QPushButton>(this, "Command2", "Retour", {5040, 1890, 1140, 285});
  complements_ =
      windows::designControl<QPushButton>(this, "Command3", "Compléments", {5040, 2205, 1140, 330});
  for (QPushButton* later : {synthesis_, back_, complements_}) later->hide();
  // The buttons, then the cards: top, centre, bottom, left, right, then the complements.
  std::array<QWidget*, 4 + 10> focusOrder{draw_, back_, complements_, synthesis_};
  std::copy(images_.begin() + 1, images_.end(), focusOrder.begin() + 4);
  windows::chainFocus(focusOrder);
  draw_->setFocus();  // the focus when the screen opens
  windows_.offerReadingKey(this);

  connect(draw_, &QPushButton::clicked, this, &frmCroix::tirageClick);
  connect(synthesis_, &QPushButton::clicked, this, &frmCroix::syntheseClick);
  connect(back_, &QPushButton::clicked, this, &frmCroix::retourClick);
  connect(complements_, &QPushButton::clicked, this, &frmCroix::complementsClick);
  windows::leaveOnWindowManagerClose(this, [this] { retourClick(); });
}

// The Cross goes to the top left corner of the work area, placed before it is shown so that it
// appears there at once. The reading window waits beside it, its left edge 50 twips inside the
// Cross's right edge, its top at the top of the work area: clear of the cards and the buttons.
// The reading window goes before the Cross does ("Retour" unloads it).
void frmCroix::Load() {
  windows::keepPlaced(this, windows::atTopLeftOfWorkArea(this));
  show();
  lancement_.BuildDeck(lancement_.DrawMode);
  windows::keepPlaced(&windows_.readingWindow(), [this](const QSize& outerSize) {
    const QRect cross = windows::outerFrame(this);
    const QPoint corner(cross.x() + cross.width() - windows::px(windows::kReadingOverCross),
                        windows::workArea(this).top());
    return QRect(corner, outerSize);
  });
}

void frmCroix::setRankAsker(RankAsker* asker) {
  asker_ = asker ? asker : &dialogAsker_;
}

void frmCroix::tirageClick() {
  ++state_.DrawCount;
  DrawCrossCard(state_.DrawCount);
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
  // The window keeps its caption; the journal files the synthesis under its own.
  lancement_.NoteShown(std::string(engine::synthesisCaption(engine::GameKind::Cross)),
                       state_.SynthesisText);
  windows_.setReading(state_.SynthesisText);
  windows_.showReadingWindow();
}

void frmCroix::retourClick() {
  close();
  windows_.unloadReadingWindow();
  onReturn_();
}

void frmCroix::complementsClick() {
  const int rank = askFreeRank(*asker_, state_);
  state_.ComplementTaken[rank] = 1;
  DrawCrossCard(rank + kCrossCards);
  if (state_.allComplementsTaken()) {
    complements_->hide();
    guidance_->setText(windows::displayText(kAllComplementsGuidance));
  }
  ++state_.ComplementCount;
}

// Draws position k and shows its card with its reading: cross card k (1 to 5), or the
// complement of rank k - 5 (6 to 10, DrawCrossComplement in the design). A position left without
// a card changes nothing. Position 1 would also stay face down once its complement is taken, but
// a visit starts afresh and complements come only after the fifth card, so that cannot happen
// here.
void frmCroix::DrawCrossCard(int k) {
  lancement_.ReadingFileName = "texte.txt";
  lancement_.DrawPosition(k);
  const int slot = lancement_.SlotAt(k);
  if (slot <= 0) return;

  const bool complement = k > kCrossCards;
  const Texts& texts = complement ? kComplementTexts : kCrossCardTexts;
  const int rank = complement ? k - kCrossCards : k;
  windows::showCard(*images_[k], lancement_, slot);
  images_[k]->show();
  // The fifth card of the cross, and of the complements, closes its row with the meetings of
  // the five.
  const std::string& R = lancement_.ReadPosition(k, rank == kCrossCards ? k - 4 : 0);
  showReading(texts.caption(rank), std::string(texts.readingTop).append(R));
  guidance_->setText(windows::displayText(texts.guidance(rank)));
  state_.SynthesisText = texts.synthesis(rank, state_.SynthesisText, R);
}

void frmCroix::showReading(std::string_view caption, const std::string& text) {
  lancement_.NoteShown(std::string(caption), text);
  windows_.readingWindow().setWindowTitle(windows::toQString(caption));
  windows_.setReading(text);
}

}  // namespace cross

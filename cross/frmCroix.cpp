#include "cross/frmCroix.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/DisplayText.h"
#include "app/Fonts.h"
#include "app/PictureBox.h"
#include "app/Pictures.h"
#include "app/SharedWindows.h"
#include "app/Twips.h"
#include "app/WindowDesign.h"
#include "app/WindowManagerClose.h"
#include "app/WindowPlacement.h"
#include "engine/Lancement.h"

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

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height, bool visible) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  app::placeTwips(button, left, top, width, height);
  button->setVisible(visible);
  return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, const QColor& colour,
                  int left, int top, int width, int height) {
  auto* label = new QLabel(app::displayText(std::string(text)), parent);
  label->setObjectName(QString::fromLatin1(name));
  app::setTextColour(label, colour);
  app::placeTwips(label, left, top, width, height);
  return label;
}

}  // namespace

frmCroix::frmCroix(engine::Lancement& lancement, app::SharedWindows& windows,
                   std::function<void()> onReturn)
    : QWidget(nullptr, app::kNoControlBox),
      lancement_(lancement),
      windows_(windows),
      onReturn_(std::move(onReturn)),
      dialogAsker_(this),
      asker_(&dialogAsker_) {
  setObjectName(QStringLiteral("frmCroix"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("La Croix."));
  setFont(app::defaultFont());
  app::setBackground(this, kBackground);
  resize(app::px(7560), app::px(8610));

  // Created bottom first: the pictures in their order, then the labels, then the buttons.
  for (int k = 1; k <= 10; ++k) {
    const bool crossCard = k <= kCrossCards;
    auto* image = new app::PictureBox(
        app::PictureBox::Fit::Stretch,
        crossCard ? app::PictureBox::Border::SingleLine : app::PictureBox::Border::None, this);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    const Place& place = kImagePlaces[k - 1];
    app::placeTwips(image, place.left, place.top, 1740, 2805);
    if (crossCard) app::showCardBack(*image);
    connect(image, &app::PictureBox::clicked, this, [this, k] { windows_.ShowEnlargedCard(k); });
    images_[k] = image;
  }

  label1_ = makeLabel(this, "Label1", "TorvenKale, Pellicorne.", QColor(0xFF, 0xFF, 0x00), 3870, 45,
                      3255, 285);
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label1_->setFont(app::zurichCalligraphic(8.25, true));
  label2_ =
      makeLabel(this, "Label2", kOpeningGuidance, QColor(0xFF, 0xFF, 0xFF), 3825, 450, 3660, 1005);
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label2_->setWordWrap(true);

  command1_ = makeButton(this, "Command1", "Tirage", 5040, 1530, 825, 330, true);
  command4_ = makeButton(this, "Command4", "Synthèse", 5040, 1530, 1140, 330, false);
  command2_ = makeButton(this, "Command2", "Retour", 5040, 1890, 1140, 285, false);
  command3_ = makeButton(this, "Command3", "Compléments", 5040, 2205, 1140, 330, false);
  setTabOrder(command1_, command2_);
  setTabOrder(command2_, command3_);
  setTabOrder(command3_, command4_);

  connect(command1_, &QPushButton::clicked, this, &frmCroix::tirageClick);
  connect(command4_, &QPushButton::clicked, this, &frmCroix::syntheseClick);
  connect(command2_, &QPushButton::clicked, this, &frmCroix::retourClick);
  connect(command3_, &QPushButton::clicked, this, &frmCroix::complementsClick);
  app::leaveOnWindowManagerClose(this, [this] { retourClick(); });
}

// The Cross goes to the top left corner of the work area, placed before it is shown so that it
// appears there at once. The reading window waits beside it, its left edge 50 twips inside the
// Cross's right edge, its top at the top of the work area: clear of the cards and the buttons.
// The reading window goes before the Cross does ("Retour" unloads it).
void frmCroix::Load() {
  app::keepPlaced(this, app::atTopLeftOfWorkArea(this));
  show();
  lancement_.BuildDeck(lancement_.DrawMode);
  app::keepPlaced(&windows_.readingWindow(), [this](const QSize& outerSize) {
    const QRect cross = app::outerFrame(this);
    const QPoint corner(cross.x() + cross.width() - app::px(50), app::workArea(this).top());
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
    command1_->hide();
    command2_->show();
    command3_->show();
    command4_->show();
    state_.DrawCount = 0;
  }
  windows_.showReadingWindow();
}

void frmCroix::syntheseClick() {
  if (state_.allComplementsTaken()) command3_->hide();
  windows_.readingWindow().setReading(state_.SynthesisText);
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
  DrawCrossComplement(rank + kCrossCards);
  if (state_.allComplementsTaken()) {
    command3_->hide();
    label2_->setText(app::displayText(std::string(kAllComplementsGuidance)));
  }
  ++state_.ComplementCount;
}

// The reading file is opened before the draw, whether a card is shown or not; when none is,
// the next opening of the reading file releases it. Position 1 would also stay face down once
// its complement is taken, but a visit starts afresh and complements come only after the fifth
// card, so that cannot happen here.
void frmCroix::DrawCrossCard(int n) {
  lancement_.ReadingFileName = "texte.txt";
  lancement_.OpenReadingFile(lancement_.ReadingFileName);
  lancement_.DrawPosition(n);
  const int slot = lancement_.SlotAt(n);
  if (slot <= 0) return;

  showCardPicture(n, slot);
  app::frmAide& reading = windows_.readingWindow();
  reading.setWindowTitle(QString::fromUtf8(crossCaption(n)));
  const std::string& R = collectReading(n, n == kCrossCards ? 1 : 0);
  reading.setReading(R);
  label2_->setText(app::displayText(crossGuidance(n)));
  state_.SynthesisText = extendSynthesis(n, state_.SynthesisText, R);
}

void frmCroix::DrawCrossComplement(int p) {
  lancement_.ReadingFileName = "texte.txt";
  lancement_.OpenReadingFile(lancement_.ReadingFileName);
  lancement_.DrawPosition(p);
  const int slot = lancement_.SlotAt(p);
  if (slot <= 0) return;

  const int rank = p - kCrossCards;
  showCardPicture(p, slot);
  app::frmAide& reading = windows_.readingWindow();
  reading.setWindowTitle(QString::fromUtf8(complementCaption(rank)));
  const std::string& R = collectReading(p, p == 2 * kCrossCards ? kCrossCards + 1 : 0);
  reading.setReading(std::string(kCrLf) + R);
  label2_->setText(app::displayText(complementGuidance(rank)));
  state_.SynthesisText = complementSynthesis(rank, state_.SynthesisText, R);
}

void frmCroix::showCardPicture(int k, int slot) {
  app::showCard(*images_[k], lancement_, slot);
  images_[k]->show();
}

const std::string& frmCroix::collectReading(int k, int meetingsFrom) {
  lancement_.WriteCardSections(k);
  if (meetingsFrom != 0) lancement_.LookupMeetings(meetingsFrom);
  lancement_.CollectReadingFile(lancement_.ReadingFileName);
  return lancement_.ReadingBuffer;
}

}  // namespace cross

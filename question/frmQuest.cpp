#include "question/frmQuest.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/Lancement.h"
#include "question/QuestionSetup.h"
#include "question/QuestionTexts.h"
#include "question/frmTypQ.h"
#include "windows/AccessibleNames.h"
#include "windows/DesignControls.h"
#include "windows/Fonts.h"
#include "windows/KeyboardFocus.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowManagerClose.h"
#include "windows/WindowPlacement.h"

namespace question {

namespace {

struct Place {
  int left, top;
};

// Image1 to Image16, in twips; every image is 2010 x 3525. Each complement (9 to 16) lies a
// little below and to the right of the card it complements.
constexpr std::array<Place, kImageCount> kImagePlaces{{
    {2475, 45},  // sex card
    {5625, 45},  // question-type card
    {8730, 45},  // marital card
    {45, 4005},  // drawn cards 1 to 5
    {2430, 4005},
    {4815, 4005},
    {7200, 4005},
    {9585, 3960},
    {3555, 495},  // complements of the upper cards
    {6660, 495},
    {9990, 450},
    {405, 5085},  // complements of the drawn cards
    {2790, 5085},
    {5175, 5085},
    {7560, 5085},
    {9900, 5130},
}};

struct Button {
  const char* caption;
  int top, height;
};

constexpr std::array<Button, 4> kButtons{{
    {"Tirage", 1800, 285},
    {"Synthèse", 2115, 285},
    {"Compléments", 2430, 285},
    {"Fin", 2745, 330},
}};

constexpr int kFirstDrawn = 4;        // the five drawn cards are positions 4 to 8
constexpr int kFirstComplement = 12;  // their complements are positions 12 to 16

}  // namespace

frmQuest::frmQuest(engine::Lancement& lancement, windows::SharedWindows& windows,
                   std::function<void()> onReturn)
    : QWidget(nullptr, windows::kNoControlBox),
      lancement_(lancement),
      windows_(windows),
      onReturn_(std::move(onReturn)) {
  setObjectName(QStringLiteral("frmQuest"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Le Jeu des Questions."));
  setFont(windows::defaultFont());
  windows::setBackground(this, QColor(0x00, 0x80, 0x00));
  // Maximized into the work area; it fills the work area also where no window manager maximizes.
  windows::keepPlaced(this, windows::filling(windows::workArea(this)));
  setWindowState(Qt::WindowMaximized);
  windows::leaveOnWindowManagerClose(this, [this] { leaveGame(); });

  for (int n = 1; n <= 4; ++n) {
    const Button& design = kButtons[n - 1];
    commands_[n] =
        windows::designControl<QPushButton>(this, QStringLiteral("Command%1").arg(n),
                                            design.caption, {585, design.top, 1230, design.height});
  }
  connect(commands_[1], &QPushButton::clicked, this, &frmQuest::DrawQuestionCards);
  connect(commands_[2], &QPushButton::clicked, this, &frmQuest::showSynthesis);
  connect(commands_[3], &QPushButton::clicked, this, &frmQuest::DrawQuestionComplements);
  connect(commands_[4], &QPushButton::clicked, this, &frmQuest::leaveGame);

  // Created in the order of their numbers, so that each lies over the lower-numbered ones.
  for (int k = 1; k <= kImageCount; ++k) {
    auto* image = new windows::PictureBox(windows::PictureBox::Fit::Stretch,
                                          windows::PictureBox::Border::None, this);
    const Place& place = kImagePlaces[k - 1];
    windows::applyDesign(image, QStringLiteral("Image%1").arg(k),
                         {place.left, place.top, 2010, 3525});
    if (k <= 3) windows::showCardBack(*image);
    image->setAccessibleDescription(windows::spreadPlace(windows::Spread::Question, k));
    connect(image, &windows::PictureBox::clicked, this,
            [this, k] { windows_.ShowEnlargedCard(k); });
    images_[k] = image;
  }
  // The buttons, then the upper row, the drawn row and the complements.
  std::array<QWidget*, 4 + kImageCount> focusOrder{};
  std::copy(commands_.begin() + 1, commands_.end(), focusOrder.begin());
  std::copy(images_.begin() + 1, images_.end(), focusOrder.begin() + 4);
  windows::chainFocus(focusOrder);
  commands_[1]->setFocus();  // the focus when the screen opens
  windows_.offerReadingKey(this);
}

frmQuest::~frmQuest() {
  delete setup_;
}

void frmQuest::Load() {
  for (int k = 4; k <= 15; ++k) images_[k]->hide();
  placeReadingWindow();
  lancement_.BuildDeck(lancement_.DrawMode);
  QuestionText.clear();
  setup_ = new frmTypQ;
  connect(setup_, &frmTypQ::answered, this, &frmQuest::placeUpperCards);
  connect(setup_, &frmTypQ::validated, this, &frmQuest::showSpread);
  connect(setup_, &frmTypQ::cancelled, this, &frmQuest::leaveGame);
  setup_->Load();
}

void frmQuest::leaveGame() {
  close();
  windows_.unloadReadingWindow();
  onReturn_();
}

void frmQuest::DrawQuestionCards() {
  lancement_.ReadingFileName = "texte.txt";
  for (int k = kFirstDrawn; k < kFirstDrawn + 5; ++k) lancement_.DrawPosition(k);
  for (int k = kFirstDrawn; k < kFirstDrawn + 5; ++k) {
    if (lancement_.SlotAt(k) == 0) continue;
    showPosition(k);
    addCardReading(QuestionText, k,
                   lancement_.ReadPosition(k, k == kFirstDrawn + 4 ? kFirstDrawn : 0));
  }
  windows_.readingWindow().setWindowTitle(windows::toQString(kReadingCaption));
  showReading(QuestionText);
}

void frmQuest::showSynthesis() {
  showReading(QuestionText);
}

void frmQuest::DrawQuestionComplements() {
  lancement_.ReadingFileName = "texte.txt";
  std::string ComplementText;
  // The complements of the upper cards, positions 9 to 11; an upper position without a card
  // has no complement.
  for (int p = 9; p <= 11; ++p) lancement_.DrawPosition(p);
  for (int n = 1; n <= 3; ++n) {
    const int p = n + 8;
    if (lancement_.SlotAt(n) == 0) lancement_.Positions[p] = 0;
    if (lancement_.SlotAt(p) == 0) continue;
    showPosition(p);
    addComplementReading(ComplementText, p, lancement_.ReadPosition(p, 0));
  }
  // The complements of the drawn cards, positions 12 to 16.
  for (int p = kFirstComplement; p < kFirstComplement + 5; ++p) lancement_.DrawPosition(p);
  for (int p = kFirstComplement; p < kFirstComplement + 5; ++p) {
    if (lancement_.SlotAt(p) == 0) continue;
    showPosition(p);
    addComplementReading(
        ComplementText, p,
        lancement_.ReadPosition(p, p == kFirstComplement + 4 ? kFirstComplement : 0));
  }
  windows_.readingWindow().setWindowTitle(windows::toQString(kReadingCaption));
  showReading(ComplementText);
}

void frmQuest::placeUpperCards(int sex, int type, int status) {
  answers_ = setupAnswers(sex, type, status);
  for (const UpperCard& upper : upperCards(sex, type, status)) {
    // A position without card keeps its picture.
    const int slot = upper.card.empty() ? 0 : lancement_.FindDeckSlot(upper.card);
    if (slot > 0) windows::showCard(*images_[upper.position], lancement_, slot);
    lancement_.Positions[upper.position] = static_cast<float>(slot);
  }
}

void frmQuest::showSpread() {
  lancement_.NoteSetup(answers_);
  for (int p = 1; p <= 3; ++p) {
    images_[p]->setVisible(lancement_.SlotAt(p) > 0);
    lancement_.NoteCard(p);
  }
  show();
  raise();
  activateWindow();
}

// The reading window covers the upper right quarter of the work area, frame included: its outer
// size is half the work area's, its outer corner at the middle of the work area's top edge.
// Text1 is sized from that outer size.
void frmQuest::placeReadingWindow() {
  const QRect area = windows::workArea(this);
  const int areaWidth = area.width() * windows::kTwipsPerPixel;
  const int areaHeight = area.height() * windows::kTwipsPerPixel;
  const int height = areaHeight / 2;
  const int width = areaWidth / 2;
  windows::frmAide& window = windows_.readingWindow();
  window.Text1()->resize(windows::px(width - 300), windows::px(height - 500));
  windows::keepPlaced(&window,
                      windows::filling(QRect(area.left() + windows::px(areaWidth / 2), area.top(),
                                             windows::px(width), windows::px(height))));
}

void frmQuest::showPosition(int k) {
  windows::showCard(*images_[k], lancement_, lancement_.SlotAt(k));
  images_[k]->show();
}

void frmQuest::showReading(const std::string& text) {
  lancement_.NoteShown(std::string(kReadingCaption), text);
  windows_.setReading(text);
  windows_.showReadingWindow();
}

}  // namespace question

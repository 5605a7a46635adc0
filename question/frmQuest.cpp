#include "question/frmQuest.h"

#include <QPushButton>
#include <utility>

#include "engine/Lancement.h"
#include "engine/Laying.h"
#include "engine/games/Question.h"
#include "question/QuestionSetup.h"
#include "question/QuestionTexts.h"
#include "question/frmTypQ.h"
#include "windows/DesignControls.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/Twips.h"
#include "windows/WindowPlacement.h"

namespace question {

namespace {

using engine::GameKind;
using engine::kQuestionDrawn;
using engine::kQuestionDrawnComplements;
using engine::kQuestionUpper;
using engine::kQuestionUpperComplements;

// Image1 to Image16, in twips; every image is 2010 x 3525. Each complement (9 to 16) lies a
// little below and to the right of the card it complements.
constexpr std::array<spreads::SpreadScreen::Place, kImageCount> kImagePlaces{{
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

// The upper cards open face down, without a frame.
const spreads::SpreadScreen::Design kDesign{
    .name = "frmQuest",
    .title = "Le Jeu des Questions.",
    .background = qRgb(0x00, 0x80, 0x00),
    .game = GameKind::Question,
    .cardSize = QSize(2010, 3525),
    .places = kImagePlaces,
    .faceDown = kQuestionUpper.last,
    .faceDownBorder = windows::PictureBox::Border::None,
};

// The designed client area; the screen itself fills the work area.
constexpr int kDesignWidth = 11880;
constexpr int kDesignHeight = 8610;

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

}  // namespace

frmQuest::frmQuest(engine::Lancement& lancement, windows::SharedWindows& windows,
                   std::function<void()> onReturn)
    : SpreadScreen(lancement, windows, std::move(onReturn), kDesign) {
  // Maximized into the work area; it fills the work area also where no window manager maximizes.
  windows::keepPlaced(this, windows::filling(windows::workArea(this)));
  setWindowState(Qt::WindowMaximized);

  for (int n = 1; n <= 4; ++n) {
    const Button& design = kButtons[n - 1];
    commands_[n] =
        windows::designControl<QPushButton>(designArea(), QStringLiteral("Command%1").arg(n),
                                            design.caption, {585, design.top, 1230, design.height});
  }
  connect(commands_[1], &QPushButton::clicked, this, &frmQuest::DrawQuestionCards);
  connect(commands_[2], &QPushButton::clicked, this, &frmQuest::showSynthesis);
  connect(commands_[3], &QPushButton::clicked, this, &frmQuest::DrawQuestionComplements);
  connect(commands_[4], &QPushButton::clicked, this, &frmQuest::leaveGame);

  // Created in the order of their numbers, so that each lies over the lower-numbered ones.
  layPictures();
  // The buttons, then the upper row, the drawn row and the complements.
  chainFocus({commands_[1], commands_[2], commands_[3], commands_[4]});
  addMenuBar(QSize(windows::px(kDesignWidth), windows::px(kDesignHeight)), commands_[4]);
}

frmQuest::~frmQuest() {
  delete setup_;
}

// Every picture below the upper row is hidden but the last complement's, which the design leaves
// as it is.
void frmQuest::Load() {
  for (int k = kQuestionDrawn.first; k < kQuestionDrawnComplements.last; ++k) image(k)->hide();
  placeReadingWindow();
  lancement_.BuildDeck();
  QuestionText.clear();
  setup_ = new frmTypQ;
  connect(setup_, &frmTypQ::answered, this, &frmQuest::placeUpperCards);
  connect(setup_, &frmTypQ::validated, this, &frmQuest::showSpread);
  connect(setup_, &frmTypQ::cancelled, this, &frmQuest::leaveGame);
  setup_->Load();
}

void frmQuest::DrawQuestionCards() {
  closeLaying();
  drawRun(kQuestionDrawn);
  readRun(kQuestionDrawn, QuestionText, addCardReading, true);
  showReading(QuestionText);
}

void frmQuest::showSynthesis() {
  SpreadScreen::showSynthesis(QuestionText);
  windows_.showReadingWindow();
}

void frmQuest::DrawQuestionComplements() {
  closeLaying();
  // In a laid game the player lays the complements that are shown; cancelled, nothing changes.
  if (laid() && !layMore(engine::questionComplementsToLay(
                             [this](int position) { return lancement_.SlotAt(position) > 0; }),
                         engine::positionsOf({kQuestionUpper.first, kQuestionDrawn.last}))) {
    return;
  }
  std::string ComplementText;
  // An upper position without a card has no complement.
  drawRun(kQuestionUpperComplements);
  for (int p = kQuestionUpperComplements.first; p <= kQuestionUpperComplements.last; ++p) {
    if (lancement_.SlotAt(engine::describe(GameKind::Question).place(p)->completes) == 0) {
      lancement_.SetPosition(p, 0);
    }
  }
  readRun(kQuestionUpperComplements, ComplementText, addComplementReading, false);
  drawRun(kQuestionDrawnComplements);
  readRun(kQuestionDrawnComplements, ComplementText, addComplementReading, true);
  showReading(ComplementText);
}

void frmQuest::drawRun(engine::PositionRange run) {
  for (int k = run.first; k <= run.last; ++k) lancement_.DrawPosition(k);
}

void frmQuest::readRun(engine::PositionRange run, std::string& text,
                       void (*add)(std::string&, int, const std::string&), bool meetings) {
  for (int k = run.first; k <= run.last; ++k) {
    if (lancement_.SlotAt(k) == 0) continue;
    showPosition(k);
    add(text, k, lancement_.ReadPosition(k, meetings && k == run.last ? &run : nullptr));
  }
}

void frmQuest::placeUpperCards(int sex, int type, int status) {
  answers_ = setupAnswers(sex, type, status);
  for (const UpperCard& upper : upperCards(sex, type, status)) {
    // A position without card keeps its picture.
    const int slot = upper.card.empty() ? 0 : lancement_.FindDeckSlot(upper.card);
    if (slot > 0) windows::showCard(*image(upper.position), lancement_, slot);
    lancement_.SetPosition(upper.position, slot);
  }
}

void frmQuest::showSpread() {
  lancement_.NoteSetup(answers_);
  for (int p = kQuestionUpper.first; p <= kQuestionUpper.last; ++p) {
    image(p)->setVisible(lancement_.SlotAt(p) > 0);
    lancement_.NoteCard(p);
  }
  show();
  raise();
  activateWindow();
  offerLaying(engine::positionsOf(kQuestionUpper));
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

void frmQuest::showReading(const std::string& text) {
  SpreadScreen::showReading(engine::describe(GameKind::Question).synthesisCaption, text);
  windows_.showReadingWindow();
}

}  // namespace question

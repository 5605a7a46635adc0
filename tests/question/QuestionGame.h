#pragma once
// A Question game opened as the menu opens it, in a scratch directory with a knowledge base
// whose texts name their card, and the clicks a user makes on its windows.

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "windows/DisplayText.h"
#include "windows/PictureBox.h"
#include "windows/SharedWindows.h"

namespace questiontest {

using testsupport::kCrLf;

// The pairs of cards that meet in the fixture knowledge base.
const std::vector<std::pair<std::string, std::string>> kMeetingPairs{
    {"21", "22"}, {"24", "25"}, {"13", "14"}};

// Every slot from 1 to 27 once per round, in a scrambled order, so that every draw ends.
inline std::vector<float> allSlots() {
  std::vector<float> values;
  for (int i = 0; i < 27; ++i) values.push_back((static_cast<float>((7 * i) % 27) + 0.5f) / 27);
  return values;
}

// The reading of one card as the fixture knowledge base gives it.
inline std::string cardReading(const std::string& card) {
  return kCrLf + "Lame " + card + " " + kCrLf + "Sens " + card + " ";
}

// The meetings text of five cards ("" for a position without card): only pairs meet in the
// fixture, and a pair never ends the search.
inline std::string meetings(const std::vector<std::string>& cards) {
  std::string found;
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
    for (const auto& [a, b] : kMeetingPairs) {
      if (cards[i] == a && cards[i + 1] == b) found += "Rencontre " + a + " " + b + " ";
    }
  }
  return kCrLf + "Signification de rencontres de lames :" + kCrLf +
         (found.empty() ? "Il n'y a pas de rencontres particulières." : found);
}

class QuestionGame {
 public:
  explicit QuestionGame(int drawMode = 0) {
    std::vector<testsupport::Paragraph> paragraphs = testsupport::namedCardTexts();
    for (const auto& [a, b] : kMeetingPairs) {
      paragraphs.push_back({"9" + a + b + "000000", {"Rencontre " + a + " " + b}});
    }
    testsupport::writeKnowledgeBase(scratch.path() / "kvr.dir", paragraphs);
    lancement.SetDrawMode(drawMode);
  }
  ~QuestionGame() { delete quest; }

  // What the menu does for "Les Questions".
  void open() {
    quest = new question::frmQuest(lancement, windows, [this] { ++returns; });
    quest->Load();
  }

  question::frmTypQ* setup() const { return quest ? quest->setupDialog() : nullptr; }
  template <class T = QAbstractButton>
  T* setupControl(const QString& name) const {
    T* control = setup()->findChild<T*>(name);
    if (!control) qFatal("no control %s", qPrintable(name));
    return control;
  }
  QAbstractButton* option(const char* array, int i) const {
    return setupControl(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
  }
  QString prompt() const { return setupControl<QLabel>(QStringLiteral("Label3"))->text(); }

  QAbstractButton* command(int n) const {
    return quest->findChild<QAbstractButton*>(QStringLiteral("Command%1").arg(n));
  }
  windows::PictureBox* image(int k) const { return quest->image(k); }

  // Answers the setup; `marital` -1 skips the marital status.
  void answer(int sex, int type, int marital) {
    click(option("Option2", sex));
    click(option("Option1", type));
    if (marital >= 0) click(option("Option3", marital));
  }
  void validate() { click(setupControl(QStringLiteral("Command1"))); }

  // The card number at position k, "" when it holds no card.
  std::string card(int k) const { return testsupport::cardNumberAt(lancement, k); }
  std::vector<std::string> cards(int first) const {
    std::vector<std::string> five;
    for (int k = first; k < first + 5; ++k) five.push_back(card(k));
    return five;
  }

  QString readingText() { return windows.readingWindow().Text1()->toPlainText(); }
  QString readingCaption() { return windows.readingWindow().windowTitle(); }

  static void click(QAbstractButton* button) {
    // Near the left edge, where an option button has its round mark.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  static void click(windows::PictureBox* image) { QTest::mouseClick(image, Qt::LeftButton); }
  // Runs the deletions of the windows that were closed.
  static void settle() { testsupport::processDeferredDeletes(); }

  testsupport::ScratchDirectory scratch;
  engine::Lancement lancement{testsupport::sequence(allSlots())};
  windows::SharedWindows windows{lancement};
  QPointer<question::frmQuest> quest;
  int returns = 0;
};

// A reading as the reading window shows it.
inline QString shown(const std::string& reading) {
  return windows::displayText(reading);
}

}  // namespace questiontest

#pragma once
// A table to play a game screen on, in a scratch directory: the run's shared state and windows, a
// knowledge base whose texts name their card with the meetings a test adds, card pictures written
// on the spot, and what a test reads of the screen and of its reading window. Header only: the
// test that includes it links the game's library.

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "windows/DisplayText.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"

namespace testsupport {

// A card's reading as namedCardTexts gives it.
inline std::string cardReading(int card) {
  return kCrLf + "Lame " + engine::twoDigitNumber(card) + " " + kCrLf + "Sens " +
         engine::twoDigitNumber(card) + " ";
}

// The meetings text that follows the last card of a run, `found` what its meetings say.
inline std::string meetings(const std::string& found) {
  return kCrLf + "Signification de rencontres de lames :" + kCrLf + found;
}

// A composed reading as the reading window shows it.
inline QString shown(const std::string& reading) {
  return windows::displayText(reading);
}

// Random values that deal the deck in reverse (slot i holds card 28 - i), then draw `draws` slots
// from 27 down: the cards drawn are 01, 02, 03... The deal draws, for each slot s from 27 down to
// 2, the slot to swap with: 28 - s until the middle, then s itself.
inline std::vector<float> reverseDeal(int draws) {
  const auto pick = [](int slot, int among) {
    return (static_cast<float>(slot) - 0.5f) / static_cast<float>(among);
  };
  std::vector<float> values;
  for (int s = engine::kCardCount; s > 1; --s) values.push_back(pick(s > 14 ? 28 - s : s, s));
  for (int slot = engine::kCardCount; slot > engine::kCardCount - draws; --slot) {
    values.push_back(pick(slot, engine::kCardCount));
  }
  return values;
}

template <class Screen>
class SpreadTable {
 public:
  // A run drawing `random` in turn, over the named card texts and `meetingTexts`.
  explicit SpreadTable(std::vector<float> random, const std::vector<Paragraph>& meetingTexts = {})
      : lancement(sequence(std::move(random))), windows(lancement) {
    std::vector<Paragraph> paragraphs = namedCardTexts();
    paragraphs.insert(paragraphs.end(), meetingTexts.begin(), meetingTexts.end());
    writeKnowledgeBase("kvr.dir", paragraphs);
    for (int card = 1; card <= engine::kCardCount; ++card) {
      QImage face(40, 70, QImage::Format_RGB32);
      face.fill(QColor::fromHsv(card * 13, 200, 220));
      face.save(QString::fromStdString("kvr" + engine::twoDigitNumber(card) + ".jpg"), "JPG");
    }
  }
  ~SpreadTable() { delete screen; }
  SpreadTable(const SpreadTable&) = delete;
  SpreadTable& operator=(const SpreadTable&) = delete;

  // What the screen runs once the game has been left: counts the returns.
  std::function<void()> onReturn() {
    return [this] {
      ++returns;
      if (whenReturning) whenReturning();
    };
  }

  QPushButton* button(const char* name) const {
    return screen->template findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QLabel* label(const QString& name) const { return screen->template findChild<QLabel*>(name); }
  windows::PictureBox* image(int k) const {
    return screen->template findChild<windows::PictureBox*>(QStringLiteral("Image%1").arg(k));
  }
  void click(const char* name) { button(name)->click(); }
  // Presses "Tirage" (Command1) `count` times.
  void draw(int count) {
    for (int i = 0; i < count; ++i) click("Command1");
  }
  // The visible ones among the buttons `names`.
  QStringList visibleAmong(std::initializer_list<const char*> names) const {
    QStringList visible;
    for (const char* name : names) {
      if (button(name)->isVisible()) visible.append(QString::fromLatin1(name));
    }
    return visible;
  }

  // The pictures and buttons of the screen that the window frame `frame` (screen coordinates)
  // would cover.
  QStringList coveredBy(const QRect& frame) const {
    QStringList covered;
    for (QWidget* control : screen->template findChildren<QWidget*>()) {
      if (!qobject_cast<windows::PictureBox*>(control) && !qobject_cast<QPushButton*>(control))
        continue;
      if (QRect(control->mapToGlobal(QPoint()), control->size()).intersects(frame))
        covered.append(control->objectName());
    }
    return covered;
  }

  QString readingText() { return windows.readingWindow().Text1()->toPlainText(); }
  QString readingCaption() { return windows.readingWindow().windowTitle(); }
  bool readingShown() { return windows.readingWindow().isVisible(); }
  QImage picture(int k) const { return image(k)->picture().toImage(); }
  QImage cardFace(int card) {
    return windows::cardPicture(lancement, "kvr" + engine::twoDigitNumber(card) + ".jpg", 1)
        .toImage();
  }

  ScratchDirectory scratch;
  engine::Lancement lancement;
  windows::SharedWindows windows;
  int returns = 0;
  std::function<void()> whenReturning;
  QPointer<Screen> screen;
};

}  // namespace testsupport

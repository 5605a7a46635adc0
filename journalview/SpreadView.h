#pragma once
// A game's spread shown in a window (SpreadPicture.h): one picture per card, named for screen
// readers after the card and its role, laid out as large as the view allows.

#include <QWidget>
#include <vector>

#include "windows/SpreadPicture.h"

class QLabel;

namespace journalview {

class SpreadView : public QWidget {
  Q_OBJECT
 public:
  explicit SpreadView(QWidget* parent = nullptr);

  void setSpread(const engine::GameRecord& game, const windows::CardImages& faces);
  // The card pictures, in the order of their positions.
  const std::vector<QLabel*>& cards() const { return cards_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOut();

  engine::GameRecord game_;
  std::vector<QPixmap> faces_;  // the picture of each card laid, null when face down
  std::vector<QLabel*> cards_;
};

}  // namespace journalview

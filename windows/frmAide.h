#pragma once
// The reading window: a plain text window in which the games show their readings. Its text's
// context menu copies, selects all, copies the spread's picture, saves, prints, opens the journal
// and adds a note to the game in progress (GameActions.h); Ctrl+S and Ctrl+P save and print. The
// window asks for them; its owner does them.

#include <QAction>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>

namespace windows {

class frmAide : public QWidget {
  Q_OBJECT
 public:
  frmAide();  // design values: caption "Aide", text "Aides pour le Jeu Valpernoise."

  // The whole text of Text1, from a composed reading (CR LF line breaks).
  void setReading(const std::string& reading);
  QPlainTextEdit* Text1() const { return text1_; }
  // "Copier l'image du tirage" in the text's menu; its owner enables it while a game has cards.
  QAction* copySpreadAction() const { return copySpread_; }

 signals:
  // The window is closing and will be gone (its close box, or an unload).
  void closed();
  void saveAsked();
  void printAsked();
  void journalAsked();
  void spreadImageAsked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showTextMenu(const QPoint& place);

  QPlainTextEdit* text1_;
  QAction* copySpread_;
};

}  // namespace windows

#pragma once
// The reading window: a plain text window in which the games show their readings.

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

 signals:
  // The window is closing and will be gone (its close box, or an unload).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* text1_;
};

}  // namespace windows

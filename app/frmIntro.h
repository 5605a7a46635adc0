#pragma once
// The main menu: six choices in one group of option buttons, two of which show the introduction
// and the help text, three open a game and the last ends the program.

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "app/TextWindow.h"
#include "engine/GameDescription.h"

namespace engine {
class Lancement;
}

namespace windows {
class PictureBox;
}

namespace app {

// The credits line of the menu's footer.
inline constexpr std::string_view kCredits = "TorvenKale - BrisolMeda - Pellicorne";

// The introduction or the help text under `key`, each record on a line of its own.
QString lookedUpText(engine::Lancement& lancement, std::string_view key);

// The games the menu opens.
enum class Game { Cards, Cross, Questions };

// Shows the introduction and the help text itself; the other choices go out as signals, and
// its owner opens the game or ends the program.
class frmIntro : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kChoiceCount = 6;

  explicit frmIntro(engine::Lancement& lancement);  // design values
  ~frmIntro() override;

  // Opening steps: shows the menu with no choice selected and the focus in the footer.
  void Load();

  QRadioButton* Option1(int index) const { return option1_[static_cast<std::size_t>(index)]; }
  QLineEdit* Text1() const { return text1_; }
  // Shows the help text as the choice "Aide" does, without selecting it.
  void showHelp();
  // The introduction or help text window, or nullptr when none is open.
  TextWindow* textWindow() const { return textWindow_; }

 signals:
  // "Les Cartes", "La Croix" or "Les Questions" was chosen; the text window is already closed.
  void gameChosen(app::Game game);
  // A game was chosen from the menu bar or the window's context menu, which list every game the
  // program can open; the text window is already closed.
  void spreadChosen(engine::GameKind kind);
  // "Fin de Tirage" was chosen, or the window manager closed the menu.
  void endChosen();

 private:
  void addMenuBar();
  void buildTitle();
  void buildPictures();
  void buildChoices();
  void buildFooter();
  void choose(int index);
  void chooseSpread(engine::GameKind kind);
  void showLookedUpText(std::string_view key, const QString& title);
  void closeTextWindow();

  engine::Lancement& lancement_;
  QWidget* area_;                          // the designed client area, below the menu bar
  windows::PictureBox* image2_ = nullptr;  // the medallion
  windows::PictureBox* image1_ = nullptr;  // the emblem
  QGroupBox* frame1_ = nullptr;
  QButtonGroup* choices_ = nullptr;
  std::array<QRadioButton*, kChoiceCount> option1_{};
  QLineEdit* text1_ = nullptr;
  QPointer<TextWindow> textWindow_;
};

}  // namespace app

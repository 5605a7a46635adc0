/*
 * Builds the rich text of the about box and shows it in a message box that does not block. The
 * text asks the engine's data folders where two known files were found, so it reports the files in
 * use.
 */
#include "app/AboutBox.h"

#include <QMessageBox>

#include "app/frmIntro.h"
#include "engine/Lancement.h"
#include "windows/DisplayText.h"
#include "windows/GameActions.h"

namespace app {

namespace {

// The absolute, normal form of `file`; a folder without the separator that "." leaves behind.
QString path(const std::filesystem::path& file) {
  // Made absolute first, so that a relative folder still tells the player where it is. "/jeu/."
  // normalises to "/jeu/", which has no file name, and its parent_path is "/jeu".
  std::filesystem::path normal = std::filesystem::absolute(file).lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();
  return QString::fromStdString(normal.string()).toHtmlEscaped();
}

}  // namespace

QString aboutText(const engine::Lancement& lancement, const QString& journalFile) {
  const std::filesystem::path pictures = lancement.dataFolders().find("kvr01.jpg").parent_path();
  // One arg call fills all six places at once: a "%4" inside a folder's name stays as it is, where
  // chained calls would replace it. Texts from outside are escaped, since "&" or "<" would be read
  // as markup.
  return QStringLiteral(
             "<h3>Le Jeu Valpernoise</h3><p>Version %1</p>"
             "<p>Code : GPL-3.0-or-later ; textes et images : CC-BY-SA-4.0</p><p>%2</p>"
             "<p>Base de connaissances : %3<br>Dossier des images : %4<br>Journal : %5</p>"
             "<p>Qt %6</p>")
      .arg(QStringLiteral(VP_VERSION), windows::toQString(kCredits).toHtmlEscaped(),
           path(lancement.dataFolders().find("kvr.dir")),
           path(pictures.empty() ? std::filesystem::path(".") : pictures),
           journalFile.isEmpty() ? QStringLiteral("aucun") : journalFile.toHtmlEscaped(),
           QString::fromLatin1(qVersion()));
}

QWidget* showAboutBox(const engine::Lancement& lancement, const QString& journalFile) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("À propos du Jeu Valpernoise"),
                              aboutText(lancement, journalFile), QMessageBox::Close);
  box->setObjectName(QStringLiteral("AboutBox"));
  // The box has no parent, so closing it is what frees it; the returned pointer is good only until
  // then.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::RichText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  windows::GameActions::shared().offerKeys(box);
  box->show();
  box->raise();
  box->activateWindow();
  return box;
}

}  // namespace app

#pragma once
// "À propos du Jeu Valpernoise": the game's name and version, its licences, the credits of the
// menu's footer, and the files it plays with: the knowledge base and the pictures in use, the
// journal's file; Qt's version.

#include <QString>

class QWidget;

namespace engine {
class Lancement;
}

namespace app {

// The box's text, in rich text; `journalFile` empty when no journal is kept.
QString aboutText(const engine::Lancement& lancement, const QString& journalFile);
// Opens the box, not modal; it deletes itself when closed.
QWidget* showAboutBox(const engine::Lancement& lancement, const QString& journalFile);

}  // namespace app

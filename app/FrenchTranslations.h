#pragma once
// The game speaks French whatever the player's language: Qt's own dialogs (the rank box, the file,
// print and message dialogs, the text boxes' menus) take Qt's French translations.

namespace app {

// Installs Qt's French translations (qtbase_fr.qm in Qt's translations folder) into the running
// application; returns whether they were found. Without them the dialogs speak Qt's English,
// which is no reason to stop the game.
bool installFrenchTranslations();

}  // namespace app

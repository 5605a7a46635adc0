#pragma once
// Which games the program can open, and how: each game's kind with the function that makes its
// screen and runs its opening steps. A game the engine describes but that has no screen here is
// neither listed nor opened.

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "engine/GameDescription.h"

namespace engine {
class Lancement;
}

namespace windows {
class SharedWindows;
}

namespace app {

// What a screen is opened with.
struct ScreenContext {
  engine::Lancement& lancement;
  windows::SharedWindows& windows;
  std::function<void()> onReturn;  // the game has closed its windows
  // Receives the screen once it is made, before its opening steps run (the Question screen
  // opens its setup dialog from them).
  std::function<void(QWidget*)> made;
};

struct GameScreen {
  engine::GameKind kind;
  void (*open)(const ScreenContext& context);
};

// Every game screen of the program.
std::span<const GameScreen> gameScreens();
// The screen of `kind` among `screens`, or nullptr when it has none.
const GameScreen* screenOf(engine::GameKind kind,
                           std::span<const GameScreen> screens = gameScreens());
// The games of `games` that have a screen among `screens`, in their order: what the menus list.
std::vector<const engine::GameDescription*> playableGames(
    std::span<const engine::GameDescription* const> games = engine::allGames(),
    std::span<const GameScreen> screens = gameScreens());

}  // namespace app

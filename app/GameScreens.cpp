/*
 * Ties each kind of game to a function that makes its screen, in one constant table. The menus'
 * list and the lookup of a screen both go through screenOf, so a game is listed only if it can be
 * opened. Adding a game takes a line in the table and a screen class with the same constructor
 * arguments and a Load method.
 */
#include "app/GameScreens.h"

#include <algorithm>
#include <array>

#include "cross/frmCroix.h"
#include "daycard/frmJour.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"  // what the Question screen holds
#include "threecards/frmTrois.h"

namespace app {

namespace {

// Makes a screen of type Screen, hands it over, then runs its opening steps.
template <typename Screen>
void openScreen(const ScreenContext& context) {
  auto* screen = new Screen(context.lancement, context.windows, context.onReturn);
  // Before Load, so that the receiver already holds the screen if Load opens a dialog.
  context.made(screen);
  screen->Load();
}

// One line a game.
constexpr std::array kScreens{
    GameScreen{engine::GameKind::Cross, &openScreen<cross::frmCroix>},
    GameScreen{engine::GameKind::Question, &openScreen<question::frmQuest>},
    GameScreen{engine::GameKind::ThreeCards, &openScreen<threecards::frmTrois>},
    GameScreen{engine::GameKind::DayCard, &openScreen<daycard::frmJour>},
};

}  // namespace

std::span<const GameScreen> gameScreens() {
  return kScreens;
}

const GameScreen* screenOf(engine::GameKind kind, std::span<const GameScreen> screens) {
  const auto found = std::ranges::find(screens, kind, &GameScreen::kind);
  // Points into the caller's span, so it is valid only as long as that storage.
  return found == screens.end() ? nullptr : &*found;
}

std::vector<const engine::GameDescription*> playableGames(
    std::span<const engine::GameDescription* const> games, std::span<const GameScreen> screens) {
  std::vector<const engine::GameDescription*> playable;
  for (const engine::GameDescription* game : games) {
    if (screenOf(game->kind, screens)) playable.push_back(game);
  }
  return playable;
}

}  // namespace app

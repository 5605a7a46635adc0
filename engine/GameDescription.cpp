/*
 * Gathers the games' descriptions in one fixed list and finds them by kind, by journal code or by
 * rank. The switch in describe leads from a kind to its description, and gameOrder then looks for
 * that same object in the list; the lookups by position search the spans that a description holds.
 */
#include "engine/GameDescription.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/games/Games.h"

namespace engine {

namespace {

// The menus' order.
constexpr std::array kGames{&kCrossGame, &kQuestionGame, &kThreeCardsGame, &kDayCardGame};
// A new game needs its line above and kGameCount raised together, or the build stops here.
static_assert(kGames.size() == kGameCount, "every game is listed once");

}  // namespace

const SpreadPlace* GameDescription::place(int position) const {
  const auto found = std::ranges::find(places, position, &SpreadPlace::position);
  return found == places.end() ? nullptr : &*found;
}

const PlaceRun* GameDescription::runOf(int position) const {
  const auto found = std::ranges::find_if(
      runs, [position](const PlaceRun& run) { return run.positions.contains(position); });
  return found == runs.end() ? nullptr : &*found;
}

const GameDescription& describe(GameKind kind) {
  switch (kind) {
    case GameKind::Cross:
      return kCrossGame;
    case GameKind::Question:
      return kQuestionGame;
    case GameKind::ThreeCards:
      return kThreeCardsGame;
    case GameKind::DayCard:
      return kDayCardGame;
  }
  std::abort();  // a value that names no game
}

std::span<const GameDescription* const> allGames() {
  return kGames;
}

std::size_t gameOrder(GameKind kind) {
  const auto games = allGames();
  // Compares addresses, so describe must return the very objects that kGames points to.
  return static_cast<std::size_t>(std::ranges::find(games, &describe(kind)) - games.begin());
}

const GameDescription* gameWithCode(std::string_view code) {
  const auto games = allGames();
  const auto found = std::ranges::find(games, code, &GameDescription::code);
  return found == games.end() ? nullptr : *found;
}

}  // namespace engine

#pragma once
// What each game is, declared once in a file of its own under engine/games/: the code the journal
// keeps it under, its name, its places and their wording, the runs of positions and how each got
// its card, what "Tirage" draws, the runs whose meetings it reads, its colour, and whether it asks
// the Question setup. Every part of the program that differs from game to game reads it here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/SpreadPlaces.h"

namespace engine {

// Each game has a value here, a description, and a line in GameDescription.cpp's list.
enum class GameKind { Cross, Question, ThreeCards, DayCard };
inline constexpr std::size_t kGameCount = 4;

// How a position got its card.
enum class CardSource { Setup, Drawn, Complement };

// A run of positions and what they are.
struct PlaceRun {
  PositionRange positions;
  CardSource source;
  std::string_view spoken;  // what a screen reader says of the run: "Croix", "Questions, tirage"
};

struct GameDescription {
  GameKind kind;
  std::string_view code;                    // what the journal keeps: "cross", "question"
  std::string_view name;                    // "La Croix"
  std::string_view menuEntry;               // "La Cr&oix", the "Jeu" menu's entry with its mnemonic
  std::span<const SpreadPlace> places;      // by position
  std::span<const PlaceRun> runs;           // every position of the places in exactly one run
  PositionRange drawn;                      // what "Tirage" shows, what the player may lay
  std::span<const PositionRange> meetings;  // the runs whose meetings it reads
  std::string_view synthesisCaption;        // the caption of the text that gathers its readings
  std::uint32_t colour;                     // 0xRRGGBB of its table
  bool hasSetup;                            // its record holds the Question setup's answers

  // The place of `position`, or nullptr when the game does not use it.
  const SpreadPlace* place(int position) const;
  // The run that holds `position`, or nullptr when none does.
  const PlaceRun* runOf(int position) const;
};

const GameDescription& describe(GameKind kind);
// Every game, in the order the menus list them.
std::span<const GameDescription* const> allGames();
// Where `kind` stands in allGames(), 0 to kGameCount - 1.
std::size_t gameOrder(GameKind kind);
// The game the journal keeps under `code`, or nullptr when no game has it.
const GameDescription* gameWithCode(std::string_view code);

}  // namespace engine

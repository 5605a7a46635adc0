// Les Trois Lames: three cards drawn one at a time into a row, where you come from, where you
// stand and what is taking shape, the last read with the meetings of the three.

#include <array>

#include "engine/games/Games.h"

namespace engine {

namespace {

constexpr PositionRange kRow{1, 3};

// Side by side, from left to right; each read under its role, which heads it in the synthesis.
constexpr std::array<SpreadPlace, 3> kPlaces{{
    {1, 0, 0, "Première lame", 0, true, "D’où vous venez.", "D’où vous venez."},
    {2, 1, 0, "Deuxième lame", 0, true, "Où vous en êtes.", "Où vous en êtes."},
    {3, 2, 0, "Troisième lame", 0, true, "Ce qui se dessine.", "Ce qui se dessine."},
}};

constexpr std::array<PlaceRun, 1> kRuns{{{kRow, CardSource::Drawn, "Trois lames"}}};

constexpr std::array<PositionRange, 1> kMeetings{kRow};

}  // namespace

const GameDescription kThreeCardsGame{
    .kind = GameKind::ThreeCards,
    .code = "three",
    .name = "Les Trois Lames",
    .menuEntry = "Les &Trois Lames",
    .places = kPlaces,
    .runs = kRuns,
    .drawn = kRow,
    .meetings = kMeetings,
    .synthesisCaption = "La Synthèse des trois lames.",
    .colour = 0x904848,
    .hasSetup = false,
};

}  // namespace engine

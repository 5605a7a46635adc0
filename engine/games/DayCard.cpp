// La Lame du jour: one card a day, dealt by the day's first draw and kept all that day
// (engine/DayDeal.h).

#include <array>

#include "engine/games/DayCard.h"
#include "engine/games/Games.h"

namespace engine {

namespace {

constexpr std::string_view kCaption = "La Lame du jour.";

constexpr std::array<SpreadPlace, 1> kPlaces{{
    {1, 0, 0, "Lame du jour", 0, true, kCaption, "La Lame du jour. "},
}};

constexpr std::array<PlaceRun, 1> kRuns{{
    {kDayCardRow, CardSource::Drawn, "Lame du jour"},
}};

}  // namespace

const GameDescription kDayCardGame{
    .kind = GameKind::DayCard,
    .code = "day",
    .name = "La Lame du jour",
    .menuEntry = "La Lame du &jour",
    .places = kPlaces,
    .runs = kRuns,
    .drawn = kDayCardRow,
    .meetings = {},
    .synthesisCaption = kCaption,
    .colour = 0x404080,
    .hasSetup = false,
};

}  // namespace engine

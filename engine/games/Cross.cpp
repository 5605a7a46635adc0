// La Croix: five cards drawn one at a time into a cross, each with its complement.

#include <array>

#include "engine/games/Cross.h"
#include "engine/games/Games.h"

namespace engine {

namespace {

// The caption of the Cross's fifth card, which its synthesis keeps.
constexpr std::string_view kSynthesisCaption = "La Synthèse récapitulative.";

// As the Cross's screen lays them, on four columns: cards 1 to 3 down the second, 4 on its left
// and 5 on its right; the complements of 1 and 3 left of their cards, over and under card 4, that
// of 2 right of card 5, those of 4 and 5 on the bottom row, right of card 3.
constexpr std::array<SpreadPlace, 10> kPlaces{{
    {1, 1, 0, "Première lame", 0, true, "La Dominante de votre question.",
     "Première Lame, la Dominante de votre vie acuelle, "},
    {2, 1, 1, "Deuxième lame", 0, true, "Désirs, Espoirs et craintes.",
     "Deuxième Lame, vos désirs, vos espoirs et vos craintes. "},
    {3, 1, 2, "Troisième lame", 0, true, "Les efforts à fournir, le travail à faire.",
     "La Troisième Lame, le travail à accomplir, les efforts à fournnir. "},
    {4, 0, 1, "Quatrième lame", 0, true, "La voies de la providence.",
     "Quatrième Lame, les événements proches, passés ou à venir. "},
    {5, 2, 1, "Cinquième lame", 0, true, kSynthesisCaption,
     "La cinquième Lame, ce qui doit arriver à plus ou moins long terme. "},
    {6, 0, 0, "Complément de la première lame", 1, false, "Complément à la première Lame.",
     "Complément de la Première Lame. "},
    {7, 3, 1, "Complément de la deuxième lame", 2, false, "La conduite à tenir.",
     "Complément de le deuxième Lame. "},
    {8, 0, 2, "Complément de la troisième lame", 3, false, "Complément de la troisième Lame",
     "Complément à la troisième Lame."},
    {9, 2, 2, "Complément de la quatrième lame", 4, false, "La quatrième Lame.",
     "Complément à la quatrième lame. "},
    {10, 3, 2, "Complément de la cinquième lame", 5, false, "La Cinquième lame.",
     "Complément à la cinquième lame. "},
}};

constexpr std::array<PlaceRun, 2> kRuns{{
    {kCrossRow, CardSource::Drawn, "Croix"},
    {kCrossComplements, CardSource::Complement, "Croix, complément"},
}};

constexpr std::array<PositionRange, 2> kMeetings{kCrossRow, kCrossComplements};

}  // namespace

const GameDescription kCrossGame{
    .kind = GameKind::Cross,
    .code = "cross",
    .name = "La Croix",
    .menuEntry = "La Cr&oix",
    .places = kPlaces,
    .runs = kRuns,
    .drawn = kCrossRow,
    .meetings = kMeetings,
    .synthesisCaption = kSynthesisCaption,
    .colour = 0x8080FF,
    .hasSetup = false,
};

}  // namespace engine

// Les Questions: three upper cards that the setup's answers fix, five drawn cards below them,
// and a complement for each of the eight.

#include <array>

#include "engine/games/Games.h"
#include "engine/games/Question.h"

namespace engine {

namespace {

// The upper cards over the second to fourth drawn cards, the marital card only when there is
// one.
constexpr std::array<SpreadPlace, 16> kPlaces{{
    {1, 2, 0, "Lame du sexe", 0, true, "", ""},
    {2, 4, 0, "Lame de la question", 0, true, "", ""},
    {3, 6, 0, "Lame de la situation", 0, false, "", ""},
    {4, 0, 1, "Première lame", 0, true, "", "Première Lame."},
    {5, 2, 1, "Deuxième lame", 0, true, "", "Deuxième Lame. "},
    {6, 4, 1, "Troisième lame", 0, true, "", "La Troisième Lame. "},
    {7, 6, 1, "Quatrième lame", 0, true, "", "Quatrième Lame. "},
    {8, 8, 1, "Cinquième lame", 0, true, "", "Cinquième Lame. "},
    {9, 3, 0, "Complément de la lame du sexe", 1, false, "", "Complément Lame supérieures."},
    {10, 5, 0, "Complément de la lame de la question", 2, false, "",
     "Complément Lames supérieures. "},
    {11, 7, 0, "Complément de la lame de la situation", 3, false, "",
     "Complément Lames supérieures. "},
    {12, 1, 1, "Complément de la première lame", 4, false, "", "Complément Première Lame."},
    {13, 3, 1, "Complément de la deuxième lame", 5, false, "", "Complément Deuxième Lame. "},
    {14, 5, 1, "Complément de la troisième lame", 6, false, "", "Complément Troisième Lame. "},
    {15, 7, 1, "Complément de la quatrième lame", 7, false, "", "Complément Quatrième Lame. "},
    {16, 9, 1, "Complément de la cinquième lame", 8, false, "", "Complément Cinquième Lame. "},
}};

// The four runs cover positions 1 to 16 with no gap or overlap, matching kPlaces. Each complement
// run has the length and order of its card run, so equal ranks pair up: position 13 has rank 2 in
// 12 to 16, and rank 2 of 4 to 8 is position 5, which is what place 13 completes. Changing a range
// means changing the `completes` values with it.
constexpr std::array<PlaceRun, 4> kRuns{{
    {kQuestionUpper, CardSource::Setup, "Questions, rangée du haut"},
    {kQuestionDrawn, CardSource::Drawn, "Questions, tirage"},
    {kQuestionUpperComplements, CardSource::Complement, "Questions, complément, rangée du haut"},
    {kQuestionDrawnComplements, CardSource::Complement, "Questions, complément, tirage"},
}};

// The drawn cards and their complements meet as two separate groups of five; the upper cards, 1 to
// 3, and their complements, 9 to 11, belong to neither.
constexpr std::array<PositionRange, 2> kMeetings{kQuestionDrawn, kQuestionDrawnComplements};

}  // namespace

// Games.h must stay included here: its extern declaration gives this const object external
// linkage, without which other files could not link to it. The drawn run starts at position 4, not
// 1, so a draw's rank is not its position: the first drawn card is `drawn.at(1)`, 4 + 1 - 1 = 4.
const GameDescription kQuestionGame{
    .kind = GameKind::Question,
    .code = "question",
    .name = "Les Questions",
    .menuEntry = "Les &Questions",
    .places = kPlaces,
    .runs = kRuns,
    .drawn = kQuestionDrawn,
    .meetings = kMeetings,
    .synthesisCaption = "Explication des Lames",
    .colour = 0x008000,
    .hasSetup = true,
};

}  // namespace engine

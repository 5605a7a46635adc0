#include "engine/SpreadPlaces.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The caption of the Cross's fifth card, which its synthesis keeps.
constexpr std::string_view kCrossSynthesisCaption = "La Synthèse récapitulative.";

// The Cross as its screen lays it, on four columns: cards 1 to 3 down the second, 4 on its left
// and 5 on its right; the complements of 1 and 3 left of their cards, over and under card 4, that
// of 2 right of card 5, those of 4 and 5 on the bottom row, right of card 3.
constexpr std::array<SpreadPlace, 10> kCross{{
    {1, 1, 0, "Première lame", 0, true, "La Dominante de votre question.",
     "Première Lame, la Dominante de votre vie acuelle, "},
    {2, 1, 1, "Deuxième lame", 0, true, "Désirs, Espoirs et craintes.",
     "Deuxième Lame, vos désirs, vos espoirs et vos craintes. "},
    {3, 1, 2, "Troisième lame", 0, true, "Les efforts à fournir, le travail à faire.",
     "La Troisième Lame, le travail à accomplir, les efforts à fournnir. "},
    {4, 0, 1, "Quatrième lame", 0, true, "La voies de la providence.",
     "Quatrième Lame, les événements proches, passés ou à venir. "},
    {5, 2, 1, "Cinquième lame", 0, true, kCrossSynthesisCaption,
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

// The Question game: the upper cards over the second to fourth drawn cards, the marital card
// only when there is one.
constexpr std::array<SpreadPlace, 16> kQuestion{{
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

}  // namespace

std::span<const SpreadPlace> spreadPlaces(GameKind game) {
  if (game == GameKind::Cross) return kCross;
  return kQuestion;
}

const SpreadPlace* spreadPlace(GameKind game, int position) {
  const auto places = spreadPlaces(game);
  const auto found = std::ranges::find(places, position, &SpreadPlace::position);
  return found == places.end() ? nullptr : &*found;
}

std::string_view synthesisCaption(GameKind game) {
  return game == GameKind::Cross ? kCrossSynthesisCaption : "Explication des Lames";
}

}  // namespace engine

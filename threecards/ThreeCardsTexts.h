#pragma once
// What Les Trois Lames writes beside its roles (its description gives them): the guidance above
// the cards before and after each draw, and its synthesis, the three readings under their roles.

#include <string>
#include <string_view>

namespace threecards {

inline constexpr int kThreeCards = 3;

// The guidance before the first draw.
inline constexpr std::string_view kOpeningGuidance =
    "Pressez le bouton Tirage pour découvrir la première lame, celle du chemin parcouru jusqu’ici.";

// The guidance after card n (1 to 3): what the card stands for, a line break, what to press next.
std::string guidanceAfter(int n);

// The synthesis after card n, from the synthesis S before it, the heading of the card's place and
// its reading R: card 1 starts it afresh, cards 2 and 3 follow after an empty line.
std::string extendSynthesis(int n, const std::string& S, std::string_view heading,
                            const std::string& R);

}  // namespace threecards

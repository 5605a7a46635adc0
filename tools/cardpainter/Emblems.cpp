/*
 * Maps a card number to the function that draws its emblem, through a table whose order is the
 * deck's numbering. Moving an entry changes which card gets the drawing.
 */
#include "Emblems.h"

#include <array>

#include "EmblemSet.h"

namespace cardpainter {

namespace {

// In card order: entry n - 1 is the emblem of card n.
constexpr std::array<Emblem, 27> kEmblems = {
    emblems::man,     emblems::woman,      emblems::house,   emblems::children,  emblems::health,
    emblems::lantern, emblems::journey,    emblems::work,    emblems::bridge,    emblems::love,
    emblems::well,    emblems::clock,      emblems::mirror,  emblems::forge,     emblems::orchard,
    emblems::quill,   emblems::mask,       emblems::spring,  emblems::rampart,   emblems::crown,
    emblems::storm,   emblems::chest,      emblems::banquet, emblems::labyrinth, emblems::lawsuit,
    emblems::seed,    emblems::lighthouse,
};

}  // namespace

Emblem emblemForCard(int number) {
  // Tested before the subtraction, since 0 would otherwise wrap to a huge index. Card 1 reads
  // entry 0 and card 27 reads entry 26.
  if (number < 1 || number > static_cast<int>(kEmblems.size())) return nullptr;
  return kEmblems[static_cast<std::size_t>(number - 1)];
}

}  // namespace cardpainter

#pragma once
// The Question game's runs of positions, as its screen and its texts count them.

#include "engine/SpreadPlaces.h"

namespace engine {

// The three upper cards that the setup fixes, the five drawn cards, then the complements of the
// upper cards and of the drawn ones, in the same order.
inline constexpr PositionRange kQuestionUpper{1, 3};
inline constexpr PositionRange kQuestionDrawn{4, 8};
inline constexpr PositionRange kQuestionUpperComplements{9, 11};
inline constexpr PositionRange kQuestionDrawnComplements{12, 16};

}  // namespace engine

#pragma once
// The Cross's runs of positions, as its screen and its texts count them.

#include "engine/SpreadPlaces.h"

namespace engine {

// Its five cards, then the complement of each, in the same order.
inline constexpr PositionRange kCrossRow{1, 5};
inline constexpr PositionRange kCrossComplements{6, 10};

}  // namespace engine

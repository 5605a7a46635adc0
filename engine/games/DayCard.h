#pragma once
// La Lame du jour's one position, as its screen and its rules count it.

#include "engine/SpreadPlaces.h"

namespace engine {

inline constexpr PositionRange kDayCardRow{1, 1};

}  // namespace engine

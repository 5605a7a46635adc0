#pragma once
// The emblem of each card: a drawing of its own, made of filled and inked paths.

#include <QPainter>

namespace cardpainter {

// Every emblem draws itself in a box of this size, in units, with y growing downwards.
inline constexpr qreal kEmblemWidth = 100;
inline constexpr qreal kEmblemHeight = 120;

using Emblem = void (*)(QPainter&);

// The emblem of card `number` (1 to 27), or nullptr for any other number.
Emblem emblemForCard(int number);

}  // namespace cardpainter

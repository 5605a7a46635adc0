#pragma once
// The face of one card: its number at the top, its emblem on a parchment panel, its name below.

#include <QImage>

#include "CardList.h"
#include "Emblems.h"

namespace cardpainter {

// Drawn at `scale`: 203 x 352 pixels at 1, twice that in each direction at 2.
QImage paintCardFace(const Card& card, Emblem emblem, int scale);

}  // namespace cardpainter

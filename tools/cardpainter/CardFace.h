#pragma once
// The face of one card: its number at the top, its emblem on a parchment panel, its name below.

#include <QImage>

#include "CardList.h"
#include "Emblems.h"

namespace cardpainter {

QImage paintCardFace(const Card& card, Emblem emblem);

}  // namespace cardpainter

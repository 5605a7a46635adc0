#pragma once
// The face-down card: the deck's frame around a gold lattice on deep blue, with a star in its
// centre; the same upside down.

#include <QImage>

namespace cardpainter {

// Drawn at `scale`: 203 x 352 pixels at 1, twice that in each direction at 2.
QImage paintCardBack(int scale);

}  // namespace cardpainter

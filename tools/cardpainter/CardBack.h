#pragma once
// The face-down card: the deck's frame around a gold lattice on deep blue, with a star in its
// centre; the same upside down.

#include <QImage>

namespace cardpainter {

QImage paintCardBack();

}  // namespace cardpainter

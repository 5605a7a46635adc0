#pragma once
// Card pictures for the tests that draw a spread but never look at it: every card a plain grey
// picture of the cards' size. Header only: for the tests that link the windows' library.

#include <QPixmap>

#include "windows/SpreadPicture.h"

namespace testsupport {

inline windows::CardImages greyFaces() {
  return [](const std::string&) {
    QPixmap face(203, 352);
    face.fill(Qt::gray);
    return face;
  };
}

}  // namespace testsupport

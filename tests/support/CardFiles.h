#pragma once
// Card picture files made by the tests, in which each picture's width tells its card so that a
// test can see which file a control shows; and random numbers for a shuffled deck.

#include <QPixmap>
#include <filesystem>
#include <vector>

namespace testsupport {

inline constexpr int kPictureHeight = 352;

// Writes kvrNN.jpg for the cards first to last into `directory`: a plain picture 100 + NN pixels
// wide, in the colour cardColour(NN).
void writeCardPictures(const std::filesystem::path& directory, int first, int last);
// Writes their copies for high-density screens, kvrNN@2x.jpg: twice the size, in
// copyColour(NN), so that a test can tell which of the two a control shows.
void writeHighDensityCopies(const std::filesystem::path& directory, int first, int last);
QColor cardColour(int card);
QColor copyColour(int card);

// The card whose picture or copy these functions made, from its width on the screen.
int cardOfPicture(const QPixmap& picture);

// Random numbers spread over the cards: any 27 draws in a row give each card once, out of order
// (1, 11, 21, 4, 14...).
std::vector<float> everyCardOnce();

}  // namespace testsupport

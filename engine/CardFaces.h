#pragma once
// What a window needs to show a card of the deck: where its picture file is, and what the card
// is called. The run (Lancement) gives it; windows/Pictures asks for nothing else.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct CardFace {
  std::string pictureName;  // "kvr05.jpg"
  int number = 0;           // 1 to 27
  std::string name;         // "La Santé", or "Lame 05" when the knowledge base has none
};

class CardFaces {
 public:
  virtual ~CardFaces() = default;

  // The picture file `pictureName` ("kvr05.jpg") as the run finds it in its data folders.
  virtual std::filesystem::path PictureFile(std::string_view pictureName) const = 0;
  // The card in deck slot `slot` (1 to 27).
  virtual CardFace FaceOf(int slot) const = 0;
  // Reports that the picture `file` cannot be read, `why` as the picture reader says; the run
  // tells it once.
  virtual void PictureUnreadable(const std::filesystem::path& file, const std::string& why) = 0;
};

}  // namespace engine

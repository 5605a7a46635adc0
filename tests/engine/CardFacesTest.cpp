// What the windows learn of a card of the deck: its picture file, its number and its name, the
// names read from the knowledge base once a run.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/ReadingStore.h"

namespace {

using engine::CardFace;
using engine::Lancement;

// Section 0 of cards 01 and 02 name them; card 03 has a section 0 without a dash; the others have
// none.
std::vector<testsupport::Paragraph> namingTexts() {
  return {{"10100000000", {"L'Homme — force, volonté"}},
          {"10200000000", {"La Femme   — douceur"}},
          {"10300000000", {"Sans tiret"}}};
}

// A run whose knowledge base holds namingTexts(), counting how often it is opened.
Lancement countingRun(int& opens) {
  auto open = testsupport::knowledgeBaseInMemory(testsupport::knowledgeBaseBytes(namingTexts()));
  return Lancement(
      testsupport::seededRandom(),
      [open, &opens](const std::filesystem::path& file) {
        ++opens;
        return open(file);
      },
      std::make_unique<engine::MemoryReadings>());
}

// The names of cards 01 to 27, by FaceOf of a deck in card order.
std::vector<std::string> namesOf(Lancement& lancement) {
  lancement.BuildDeck(1);
  std::vector<std::string> names;
  for (int slot = 1; slot <= engine::kCardCount; ++slot)
    names.push_back(lancement.FaceOf(slot).name);
  return names;
}

TEST(CardName, IsTheTextOfSectionZeroBeforeItsDash) {
  int opens = 0;
  Lancement lancement = countingRun(opens);
  const std::vector<std::string> names = namesOf(lancement);
  EXPECT_EQ(names[0], "L'Homme");
  EXPECT_EQ(names[1], "La Femme");
  EXPECT_EQ(names[2], "Sans tiret");
  EXPECT_EQ(names[3], "Lame 04");
  EXPECT_EQ(names[26], "Lame 27");
}

TEST(CardName, ReadsTheKnowledgeBaseOnceARun) {
  int opens = 0;
  Lancement lancement = countingRun(opens);
  EXPECT_EQ(opens, 0);
  for (int round = 0; round < 3; ++round) namesOf(lancement);
  EXPECT_EQ(opens, 1);
}

TEST(FaceOf, GivesThePictureNumberAndNameOfADeckSlot) {
  int opens = 0;
  Lancement lancement = countingRun(opens);
  lancement.BuildDeck(1);
  const CardFace first = lancement.FaceOf(1);
  EXPECT_EQ(first.pictureName, "kvr01.jpg");
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.name, "L'Homme");
  const CardFace last = lancement.FaceOf(engine::kCardCount);
  EXPECT_EQ(last.pictureName, "kvr27.jpg");
  EXPECT_EQ(last.number, 27);
  EXPECT_EQ(last.name, "Lame 27");
  for (const int outside : {0, engine::kCardCount + 1}) {
    EXPECT_EQ(lancement.FaceOf(outside).pictureName, "") << outside;
    EXPECT_EQ(lancement.FaceOf(outside).number, 0) << outside;
    EXPECT_EQ(lancement.FaceOf(outside).name, "") << outside;
  }
}

TEST(FaceOf, FollowsAShuffledDeck) {
  int opens = 0;
  Lancement lancement = countingRun(opens);
  const std::vector<std::string> names = namesOf(lancement);
  lancement.BuildDeck(0);
  int inPlace = 0;
  for (int slot = 1; slot <= engine::kCardCount; ++slot) {
    const CardFace face = lancement.FaceOf(slot);
    const std::string number = engine::twoDigitNumber(face.number);
    EXPECT_EQ(lancement.FindDeckSlot(number), slot);
    EXPECT_EQ(face.pictureName, "kvr" + number + ".jpg");
    EXPECT_EQ(face.name, names[static_cast<std::size_t>(face.number - 1)]);
    if (face.number == slot) ++inPlace;
  }
  EXPECT_LT(inPlace, engine::kCardCount);  // the deck was shuffled
}

}  // namespace

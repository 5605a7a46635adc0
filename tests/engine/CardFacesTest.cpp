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

TEST(CardName, IsTheTextOfSectionZeroBeforeItsDash) {
  int opens = 0;
  const Lancement lancement = countingRun(opens);
  EXPECT_EQ(lancement.CardName("01"), "L'Homme");
  EXPECT_EQ(lancement.CardName("02"), "La Femme");
  EXPECT_EQ(lancement.CardName("03"), "Sans tiret");
  EXPECT_EQ(lancement.CardName("04"), "Lame 04");
  EXPECT_EQ(lancement.CardName("27"), "Lame 27");
  EXPECT_EQ(lancement.CardName("28"), "Lame 28");
}

TEST(CardName, ReadsTheKnowledgeBaseOnceARun) {
  int opens = 0;
  const Lancement lancement = countingRun(opens);
  EXPECT_EQ(opens, 0);
  for (int round = 0; round < 3; ++round) {
    for (int card = 1; card <= engine::kCardCount; ++card) {
      lancement.CardName(engine::twoDigitNumber(card));
    }
  }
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
  }
}

TEST(FaceOf, FollowsAShuffledDeck) {
  int opens = 0;
  Lancement lancement = countingRun(opens);
  lancement.BuildDeck(0);
  for (int slot = 1; slot <= engine::kCardCount; ++slot) {
    const CardFace face = lancement.FaceOf(slot);
    EXPECT_EQ(engine::twoDigitNumber(face.number), lancement.DeckNumber(slot));
    EXPECT_EQ(face.pictureName, lancement.DeckPicture(slot));
  }
}

}  // namespace

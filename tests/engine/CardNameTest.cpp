/*
 * Checks how a card's name is cut out of its section text, first on bare strings and then through
 * a whole run. The name is what stands before the em dash on the first line that is not blank,
 * with outer blanks removed; without a dash on that line it is empty. The run tests reach this
 * through records held in memory.
 */
#include "engine/CardName.h"

#include <gtest/gtest.h>

#include "CaseName.h"
#include "Fixtures.h"

namespace {

struct NameCase {
  const char* name;
  const char* section;
  const char* cardName;
};

class CardNameIn : public testing::TestWithParam<NameCase> {};

TEST_P(CardNameIn, TakesTheFirstLineUpToItsDash) {
  EXPECT_EQ(engine::cardNameIn(GetParam().section), GetParam().cardName);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CardNameIn,
    testing::Values(NameCase{"name_and_key_words", "La Santé — vitalité, soins. ", "La Santé"},
                    NameCase{"apostrophe", "L'Amour — élan, tendresse. ", "L'Amour"},
                    NameCase{"leading_line_break", "\r\n  Le Pont — passage. ", "Le Pont"},
                    NameCase{"dash_on_a_later_line_only", "Sans nom\r\nLa Santé — vitalité", ""},
                    NameCase{"no_dash", "Lame 05 ", ""},
                    NameCase{"hyphen_is_not_the_dash", "La Santé - vitalité", ""},
                    NameCase{"empty", "", ""}, NameCase{"line_breaks_only", "\r\n\r\n", ""}),
    CaseName());

TEST(CardName, ReadsSectionZeroOfTheCardFromTheBase) {
  // Card 05 has two sections, and only the one whose key ends in eight zeros may give the name.
  // Card 09 has text without a dash and card 10 has no record, yet both give the same empty name.
  engine::Lancement lancement = testsupport::memoryRun({
      {"10500000000", {"La Santé — vitalité, soins."}},
      {"10501000000", {"Le Travail — ne doit pas être lu."}},
      {"10800000000", {"Le Travail — ouvrage."}},
      {"10900000000", {"Une section sans nom."}},
  });
  EXPECT_EQ(lancement.CardName("05"), "La Santé");
  EXPECT_EQ(lancement.CardName("08"), "Le Travail");
  EXPECT_EQ(lancement.CardName("09"), "");
  EXPECT_EQ(lancement.CardName("10"), "");
  // Nothing was written to a reading.
  EXPECT_EQ(lancement.ReadingFileNumber, 0);
}

TEST(CardName, IsEmptyWithoutAKnowledgeBase) {
  engine::Lancement lancement = testsupport::memoryRun({});
  lancement.KnowledgeBaseName = "absente";
  EXPECT_EQ(lancement.CardName("05"), "");
}

}  // namespace

// Statistics of meetings on small knowledge bases: the share of spreads that find one, the pairs
// and runs present, and the pairings that card texts name; and how texts name the cards.

#include "tools/kvr/Stats.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Fixtures.h"
#include "engine/Cp1252.h"
#include "tools/kvr/CardNames.h"

namespace {

// The names cover the articles L', La, Le and Les, which the name tests rely on. The numbers have
// gaps, so a card's number is not its position in the list.
const std::vector<kvr::Card> kDeck = {
    {"01", "L'Homme"},  {"02", "La Femme"}, {"03", "La Maison"}, {"04", "Les Enfants"},
    {"05", "La Santé"}, {"09", "Le Pont"},  {"10", "L'Amour"}};
// Cards 01 to 05. A spread takes five cards, so each draw from this deck is an ordering of all of
// them, and the expected shares can be counted by hand. It copies from `kDeck`, which must stay
// defined above it.
const std::vector<kvr::Card> kFiveCards(kDeck.begin(), kDeck.begin() + 5);

kvr::MeetingStats measure(const std::vector<testsupport::Paragraph>& paragraphs) {
  // The second setting is the number of draws, which the table test checks and divides by.
  return kvr::measureMeetings(testsupport::knowledgeBaseBytes(paragraphs), kFiveCards, {7, 40'000});
}

// Builds one key for each ordered pair of different cards: 01 and 02 give "90102000000", 02 and 01
// give "90201000000". That makes 5 × 4 = 20 paragraphs, or 10 pairs present in both orders.
std::vector<testsupport::Paragraph> everyPair() {
  std::vector<testsupport::Paragraph> paragraphs;
  for (const kvr::Card& a : kFiveCards) {
    for (const kvr::Card& b : kFiveCards) {
      if (a.number != b.number) paragraphs.push_back({"9" + a.number + b.number + "000000", {"x"}});
    }
  }
  return paragraphs;
}

struct StatsCase {
  const char* name;
  std::vector<testsupport::Paragraph> paragraphs;
  double share;   // of the spreads of five cards that find a meeting, within 0.01
  // When false, no spread may find a run at all; a mix of pairs and runs does not fit in a row.
  bool onlyRuns;  // every spread that finds a meeting finds a run
  // Counts 01 02 and 02 01 separately, whereas the next field counts such a couple once. A card
  // paired with itself or with one outside the deck is left out.
  std::size_t orderedPairs;
  std::size_t pairsInBothOrders;
  std::size_t oneOrderOnly;
  // A key of more than two cards counts here and not among the ordered pairs.
  std::size_t runs;
};

void PrintTo(const StatsCase& row, std::ostream* out) {
  *out << row.name;
}

class StatsTable : public testing::TestWithParam<StatsCase> {};

TEST_P(StatsTable, CountsSpreadsPairsAndRuns) {
  const StatsCase& row = GetParam();
  const kvr::MeetingStats stats = measure(row.paragraphs);
  EXPECT_EQ(stats.settings.draws, 40'000u);
  // With 40,000 draws a share of 0.2 has a standard deviation of about 0.002, so the tolerance of
  // 0.01 leaves five of them.
  EXPECT_NEAR(static_cast<double>(stats.spreadsWithMeeting) / 40'000, row.share, 0.01);
  EXPECT_EQ(stats.spreadsWithRun, row.onlyRuns ? stats.spreadsWithMeeting : 0);
  EXPECT_EQ(stats.orderedPairs, row.orderedPairs);
  EXPECT_EQ(stats.pairsInBothOrders, row.pairsInBothOrders);
  EXPECT_EQ(stats.oneOrderOnly.size(), row.oneOrderOnly);
  EXPECT_EQ(stats.runs, row.runs);
}

// Among the 120 orders of five cards, 24 put 01 just before 02, and 6 put 01 02 03 in a row.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatsTable,
    testing::Values(StatsCase{"NoMeeting", testsupport::namedCardTexts(), 0.0, false, 0, 0, 0, 0},
                    StatsCase{"EveryPair", everyPair(), 1.0, false, 20, 10, 0, 0},
                    StatsCase{
                        "OnePairInOneOrder", {{"90102000000", {"x"}}}, 0.2, false, 1, 0, 1, 0},
                    StatsCase{"PairOfOneCardOrOutOfTheDeck",
                              {{"90101000000", {"x"}}, {"90106000000", {"x"}}},
                              0.0,
                              false,
                              0,
                              0,
                              0,
                              0},
                    // A four-card key is found by the first three cards that its key rounds with.
                    StatsCase{"FourCardRun", {{"90102030400", {"x"}}}, 0.05, true, 0, 0, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// The text of card 01 names 05 and 04. Both orders of 01 and 04 are present, but of 01 and 05 only
// 01 05 is, so 05 01 is the one gap. "une maison" names no card, and card 02 naming itself asks
// for no pairing.
TEST(Stats, ReportsTheNamedPairingsThatLackAnOrder) {
  const kvr::MeetingStats stats =
      measure({{"10102000000", {"Près de la Santé ou des Enfants, une maison"}},
               {"10201000000", {"La Femme et la femme"}},
               {"90105000000", {"x"}},
               {"90104000000", {"x"}},
               {"90401000000", {"x"}}});
  ASSERT_EQ(stats.missingPairings.size(), 1u);
  const kvr::MissingPairing& missing = stats.missingPairings[0];
  EXPECT_EQ(missing.textKey, "10102000000");
  EXPECT_EQ(missing.own, "01");
  EXPECT_EQ(missing.named, "05");
  EXPECT_EQ(missing.missing, (std::vector<std::pair<std::string, std::string>>{{"05", "01"}}));
  const std::string printed = kvr::formatStats(stats, kFiveCards);
  // Compares from "Named" to the end, so this section must stay last in the report, while the
  // figures before it may change. If the word is absent, `substr` throws and the test fails.
  EXPECT_EQ(printed.substr(printed.find("Named")),
            "Named pairings missing:         1\n"
            "    10102000000 L'Homme names La Santé: no meeting 05 01\n");
}

struct NameCase {
  const char* name;
  std::string text;  // UTF-8
  // In order of card number, not of appearance: "de l'Amour puis de l’Homme" gives 01 before 10.
  std::vector<std::string> cards;
};

void PrintTo(const NameCase& row, std::ostream* out) {
  *out << row.name;
}

class NameTable : public testing::TestWithParam<NameCase> {};

TEST_P(NameTable, FindsTheCardsNamed) {
  const kvr::CardNameFinder finder(kDeck);
  // The conversion result is dereferenced unchecked, so each row's text must be writable in
  // Windows-1252.
  EXPECT_EQ(finder.namedCards(*engine::utf8ToCp1252(GetParam().text)), GetParam().cards);
}

// A name counts only with its article and its capital, though the article may be in lower case or
// contracted, as in "du Pont" or "des Enfants". Both ends must fall on word boundaries: "Pontife"
// is not Le Pont, and the "la" ending "Sabla" is no article.
INSTANTIATE_TEST_SUITE_P(
    Stats, NameTable,
    testing::Values(NameCase{"AsListed", "La Santé d'abord.", {"05"}},
                    NameCase{"LowerCaseArticle", "soignez la Santé", {"05"}},
                    NameCase{"CommonNouns", "la santé, la maison, l'amour", {}},
                    NameCase{"EitherApostrophe", "de l'Amour puis de l’Homme", {"01", "10"}},
                    NameCase{"AfterDeAndA", "du Pont aux Enfants", {"04", "09"}},
                    NameCase{"ContractedPlural", "des Enfants", {"04"}},
                    NameCase{"NoBreakSpaceAndLineBreak", "la\u00A0Santé, le\r\nPont", {"05", "09"}},
                    NameCase{"InsideWords", "le Pontife, d'Amour, l'Hommerie, Sabla Santé", {}},
                    NameCase{"WithoutArticle", "Santé !", {}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ListCase {
  const char* name;
  std::string text;
  std::string error;  // empty when the list is read
};

void PrintTo(const ListCase& row, std::ostream* out) {
  *out << row.name;
}

class CardListTable : public testing::TestWithParam<ListCase> {};

TEST_P(CardListTable, ReadsOrExplains) {
  std::string error;
  const auto cards = kvr::parseCardList(GetParam().text, error);
  EXPECT_EQ(error, GetParam().error);
  // A list comes back exactly when the error is empty, so callers can test either one.
  EXPECT_EQ(cards.has_value(), GetParam().error.empty());
  if (cards) {
    // The last card is the line the row itself adds, which shows that reading went on past the
    // comment, the blank line and the mixed line endings.
    EXPECT_EQ(cards->back().name, "La Santé");
  }
}

const std::string kList =
    "# cartes\r\n01\tL'Homme\r\n\n02\tLa Femme\n03\tLa Maison\n04\tLes Enfants\n";

INSTANTIATE_TEST_SUITE_P(
    Stats, CardListTable,
    testing::Values(ListCase{"Read", kList + "05\tLa Santé\n", ""},
                    ListCase{"Twice", kList + "02\tLa Santé\n", "line 7: card 02 is listed twice"},
                    ListCase{"NoTab", kList + "05 La Santé\n",
                             "line 7: expected a two-digit card number, a tab and a name"},
                    ListCase{"TooFew", kList, "a spread needs five cards, the list has 4"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

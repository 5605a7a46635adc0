/*
 * Checks two things a printed page is made from: the description of each game's table, with the
 * cell and role of its positions, and the sorting of the texts shown during a game into headed
 * sections. The builders cross and question make a GameRecord holding cards and shown texts, and
 * pageSections receives that record together with the texts to lay out. The same reading often
 * occurs in several of those texts, alone and again inside a longer one, so the tests check that
 * it is printed once, under the role and name of its card. The helpers headings and roles flatten
 * the sections into plain lists for comparison.
 */
#include "engine/PageSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "CaseName.h"
#include "engine/GameDescription.h"

namespace {

using engine::GameKind;
using engine::GameRecord;
using engine::PageSection;
using engine::ShownText;

// --- Where the positions lie.

struct LayoutRow {
  std::string name;
  GameKind game;
  int positions;
  // False for the Cross, whose complements are spread around the table; their cells are checked
  // one by one in the SpreadPlace cases.
  bool complementsBeside;  // each complement just right of its card
};

class SpreadLayout : public testing::TestWithParam<LayoutRow> {};

TEST_P(SpreadLayout, EveryPositionHasItsOwnPlaceAndRole) {
  const auto places = engine::describe(GetParam().game).places;
  // An ASSERT, because the checks below mean little if the count is wrong. The totals include
  // complements: 5 cards and 5 complements for the Cross, 8 and 8 for the Question game.
  ASSERT_EQ(places.size(), static_cast<std::size_t>(GetParam().positions));
  std::set<std::pair<int, int>> cells;
  std::set<std::string_view> roles;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The list is in position order without gaps, so position p sits at index p - 1.
    EXPECT_EQ(places[i].position, static_cast<int>(i) + 1);
    cells.insert({places[i].column, places[i].row});
    roles.insert(places[i].role);
  }
  // A set drops duplicates, so equal sizes mean that no two positions share a cell or a role.
  EXPECT_EQ(cells.size(), places.size());
  EXPECT_EQ(roles.size(), places.size());
  // One past the last position gives a null pointer, which callers have to check before use.
  EXPECT_EQ(engine::describe(GetParam().game).place(GetParam().positions + 1), nullptr);
}

// The Question game's complements, which its screen lays partly over their cards, lie just right
// of them; the Cross's lie where its screen has them (tests/cross).
TEST_P(SpreadLayout, EachComplementNamesTheCardItCompletes) {
  for (const engine::SpreadPlace& place : engine::describe(GetParam().game).places) {
    // 0 marks a card that completes no other; positions count from 1, so it cannot name a real
    // one.
    if (place.completes == 0) continue;
    const engine::SpreadPlace* card = engine::describe(GetParam().game).place(place.completes);
    ASSERT_NE(card, nullptr);
    if (GetParam().complementsBeside) {
      EXPECT_EQ(place.row, card->row) << place.position;
      EXPECT_EQ(place.column, card->column + 1) << place.position;
    }
    std::string completed(card->role);
    // Lowering one byte is enough, since the roles completed here begin with a plain ASCII letter:
    // "Première lame" gives "Complément de la première lame".
    completed[0] = static_cast<char>(std::tolower(completed[0]));
    EXPECT_EQ(place.role, "Complément de la " + completed);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, SpreadLayout,
                         testing::Values(LayoutRow{"Cross", GameKind::Cross, 10, false},
                                         LayoutRow{"Question", GameKind::Question, 16, true}),
                         CaseName());

struct PlaceRow {
  std::string name;
  GameKind game;
  int position;
  // Columns and rows count from 0, columns to the right and rows downwards: the Cross's top card
  // is at column 1, row 0, and its bottom card at column 1, row 2.
  int column;
  int row;
  std::string role;
};

class SpreadPlace : public testing::TestWithParam<PlaceRow> {};

TEST_P(SpreadPlace, LiesWhereTheTableHasIt) {
  const engine::SpreadPlace* place = engine::describe(GetParam().game).place(GetParam().position);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->column, GetParam().column);
  EXPECT_EQ(place->row, GetParam().row);
  EXPECT_EQ(place->role, GetParam().role);
}

// The Cross as its screen lays it: 1 above 2 above 3, 4 left and 5 right of 2, the complements
// of 1 and 3 on their left, that of 2 right of 5, those of 4 and 5 right of 3. The Question
// game: the three upper cards above the five drawn ones.
INSTANTIATE_TEST_SUITE_P(
    Places, SpreadPlace,
    testing::Values(PlaceRow{"CrossTop", GameKind::Cross, 1, 1, 0, "Première lame"},
                    PlaceRow{"CrossCentre", GameKind::Cross, 2, 1, 1, "Deuxième lame"},
                    PlaceRow{"CrossBottom", GameKind::Cross, 3, 1, 2, "Troisième lame"},
                    PlaceRow{"CrossLeft", GameKind::Cross, 4, 0, 1, "Quatrième lame"},
                    PlaceRow{"CrossRight", GameKind::Cross, 5, 2, 1, "Cinquième lame"},
                    PlaceRow{"CrossComplementOfTop", GameKind::Cross, 6, 0, 0,
                             "Complément de la première lame"},
                    PlaceRow{"CrossComplementOfCentre", GameKind::Cross, 7, 3, 1,
                             "Complément de la deuxième lame"},
                    PlaceRow{"CrossComplementOfBottom", GameKind::Cross, 8, 0, 2,
                             "Complément de la troisième lame"},
                    PlaceRow{"CrossComplementOfLeft", GameKind::Cross, 9, 2, 2,
                             "Complément de la quatrième lame"},
                    PlaceRow{"CrossComplementOfRight", GameKind::Cross, 10, 3, 2,
                             "Complément de la cinquième lame"},
                    PlaceRow{"QuestionSex", GameKind::Question, 1, 2, 0, "Lame du sexe"},
                    PlaceRow{"QuestionMarital", GameKind::Question, 3, 6, 0,
                             "Lame de la situation"},
                    PlaceRow{"QuestionFirstDrawn", GameKind::Question, 4, 0, 1, "Première lame"},
                    PlaceRow{"QuestionLastDrawn", GameKind::Question, 8, 8, 1, "Cinquième lame"},
                    PlaceRow{"QuestionComplementOfSex", GameKind::Question, 9, 3, 0,
                             "Complément de la lame du sexe"}),
    CaseName());

// --- The page's sections.

std::string reading(const std::string& name) {
  // A leading line break and two lines of text, which become two paragraphs. The tests rely on
  // that number: a count other than 2 means that a reading was cut short or has swallowed its
  // neighbour.
  return "\r\n" + name + " — ce que dit la lame.\r\nUn conseil.";
}

std::vector<std::string> headings(const std::vector<PageSection>& sections) {
  std::vector<std::string> result;
  for (const PageSection& section : sections) result.push_back(section.heading);
  return result;
}

// Section borders are lost here, so tests that care about them compare headings as well.
std::vector<std::string> roles(const std::vector<PageSection>& sections) {
  std::vector<std::string> result;
  for (const PageSection& section : sections) {
    for (const engine::PagePart& part : section.parts) result.push_back(part.role);
  }
  return result;
}

// A Cross of five cards as the game notes it, its synthesis shown once after the fifth card,
// then the complement of card 3 and the synthesis shown again, under its own caption.
GameRecord cross(bool complement) {
  // The three empty braces are the setup, the cards and the texts; the Cross needs no setup here.
  GameRecord game{GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  const std::vector<std::string> names{"La Santé", "Le Pont", "Le Sage", "La Roue", "Le Soleil"};
  // The fifth card's caption is the same as the synthesis's, so a caption alone does not tell a
  // single reading from the synthesis.
  const std::vector<std::string> captions{
      "La Dominante de votre question.", "Désirs, Espoirs et craintes.",
      "Les efforts à fournir, le travail à faire.", "La voies de la providence.",
      "La Synthèse récapitulative."};
  // The number of line breaks before a heading varies, as do the trailing spaces, so splitting the
  // synthesis cannot depend on fixed spacing.
  const std::vector<std::string> synthesisHeadings{
      "Première Lame, la Dominante de votre vie acuelle, ",
      "\r\nDeuxième Lame, vos désirs, vos espoirs et vos craintes. ",
      "\r\n\r\nLa Troisième Lame, le travail à accomplir, les efforts à fournnir. ",
      "\r\n\r\nQuatrième Lame, les événements proches, passés ou à venir. ",
      "\r\n\r\nLa cinquième Lame, ce qui doit arriver à plus ou moins long terme. "};
  std::string synthesis;
  for (int n = 1; n <= 5; ++n) {
    const std::string& name = names[static_cast<std::size_t>(n - 1)];
    game.cards.push_back({n, "0" + std::to_string(n), name});
    game.texts.push_back({captions[static_cast<std::size_t>(n - 1)], reading(name)});
    synthesis += synthesisHeadings[static_cast<std::size_t>(n - 1)] + "\r\n" + reading(name);
    // Further uneven spacing: an extra line break follows the third and the fifth reading.
    if (n == 3 || n == 5) synthesis += "\r\n";
  }
  // The texts now stand at 0 to 4 for the single readings and 5 for the synthesis. With a
  // complement, 6 is its reading and 7 the second synthesis.
  game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  if (complement) {
    // Position 8 is the complement of card 3, as 3 + 5.
    game.cards.push_back({8, "10", "La Lune"});
    game.texts.push_back({"Complément de la troisième Lame", "\r\n" + reading("La Lune")});
    // The second synthesis is the whole first one with the complement added, so it repeats all
    // that was shown before. Its inner heading says "Complément à la", while the caption of the
    // reading shown alone says "Complément de la".
    synthesis += "\r\nComplément à la troisième Lame.\r\n" + reading("La Lune") + "\r\n";
    game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  }
  return game;
}

TEST(PageSections, CrossSynthesisGathersEveryReadingOnce) {
  const GameRecord game = cross(false);
  const auto sections = engine::pageSections(&game, game.texts);
  // Six texts go in and one section comes out: the five single readings are contained in the
  // synthesis and get no section of their own.
  EXPECT_EQ(headings(sections), std::vector<std::string>{"La Synthèse récapitulative."});
  EXPECT_EQ(roles(sections),
            (std::vector<std::string>{"Première lame : La Santé", "Deuxième lame : Le Pont",
                                      "Troisième lame : Le Sage", "Quatrième lame : La Roue",
                                      "Cinquième lame : Le Soleil"}));
  const engine::PagePart& first = sections[0].parts[0];
  // The heading keeps the wording of the text and loses the space at its end.
  EXPECT_EQ(first.heading, "Première Lame, la Dominante de votre vie acuelle,");
  EXPECT_EQ(first.paragraphs,
            (std::vector<std::string>{"La Santé — ce que dit la lame.", "Un conseil."}));
  for (const engine::PagePart& part : sections[0].parts) EXPECT_EQ(part.paragraphs.size(), 2u);
}

TEST(PageSections, SynthesisAfterAComplementIsHeadedAsTheSynthesis) {
  const GameRecord game = cross(true);
  // Eight texts this time, again one section: the longer synthesis takes the place of the shorter
  // one and of the complement's own reading, which leaves six parts.
  const auto sections = engine::pageSections(&game, game.texts);
  EXPECT_EQ(headings(sections), std::vector<std::string>{"La Synthèse récapitulative."});
  const auto all = roles(sections);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all.back(), "Complément de la troisième lame : La Lune");
}

TEST(PageSections, ReadingsShownAloneKeepTheirCaptions) {
  GameRecord game = cross(true);
  // Index 5 is the first synthesis and the last text is the second, so the five card readings and
  // the complement's remain.
  game.texts.erase(game.texts.begin() + 5);  // no synthesis was asked for
  game.texts.pop_back();
  const auto sections = engine::pageSections(&game, game.texts);
  EXPECT_EQ(headings(sections),
            (std::vector<std::string>{
                "La Dominante de votre question.", "Désirs, Espoirs et craintes.",
                "Les efforts à fournir, le travail à faire.", "La voies de la providence.",
                "La Synthèse récapitulative.", "Complément de la troisième Lame"}));
  // The section keeps the caption as it was shown, while the part's role is worded as in the table
  // description, with the card's name added.
  EXPECT_EQ(sections.back().parts.at(0).role, "Complément de la troisième lame : La Lune");
  EXPECT_EQ(sections.back().parts.at(0).paragraphs.size(), 2u);
  // A reading shown alone has no heading line inside its text, so the part has none either.
  EXPECT_TRUE(sections.back().parts.at(0).heading.empty());
}

// The Question game's readings of the drawn cards, then of the complements (`married`: with
// the marital card's), then "Synthèse" showing the first again.
GameRecord question(bool married) {
  GameRecord game{GameKind::Question, "2024-05-02 09:05:00", {"Féminin", "Un procès", ""}, {}, {}};
  game.setup.status = married ? "Marié" : "Célibataire";
  for (int k = 1; k <= 16; ++k) {
    // A single player has neither the marital card at 3 nor its complement at 11, so those
    // positions are left out of the record and not stored empty.
    if (!married && (k == 3 || k == 11)) continue;
    // The name repeats the position and the number does not: position 4 holds number 14, "Carte
    // 4". A mix-up of the two would show in the expected roles.
    game.cards.push_back({k, std::to_string(k + 10), "Carte " + std::to_string(k)});
  }
  // The headings count the drawn cards from one, while these cards lie at positions 4 to 8:
  // "Première Lame." belongs to position 4.
  std::string drawn = "Première Lame.\r\n" + reading("Carte 4") + "\r\nDeuxième Lame. \r\n" +
                      reading("Carte 5") + "\r\n\r\nLa Troisième Lame. \r\n" + reading("Carte 6") +
                      "\r\n\r\n\r\nQuatrième Lame. \r\n" + reading("Carte 7") +
                      "\r\n\r\nCinquième Lame. \r\n" + reading("Carte 8") + "\r\n";
  std::string complements = "Complément Lame supérieures.\r\n" + reading("Carte 9") +
                            "\r\nComplément Lames supérieures. \r\n" + reading("Carte 10");
  // The headings for positions 10 and 11 are worded alike, so the heading alone does not tell
  // which upper card a reading completes.
  if (married) {
    complements += "\r\n\r\nComplément Lames supérieures. \r\n" + reading("Carte 11") + "\r\n";
  }
  complements += "\r\nComplément Première Lame.\r\n" + reading("Carte 12");
  // Texts 0 and 2 are identical, the draw being shown again after the complements. Complements 13
  // to 16 are on the table but have no reading in these texts.
  game.texts = {{"Explication des Lames", drawn},
                {"Explication des Lames", complements},
                {"Explication des Lames", drawn}};
  return game;
}

TEST(PageSections, QuestionGameEachCardOnceUnderItsRole) {
  for (const bool married : {true, false}) {
    SCOPED_TRACE(married ? "married" : "single");
    const GameRecord game = question(married);
    const auto sections = engine::pageSections(&game, game.texts);
    // The reading of the drawn cards is laid out once, where it was first shown.
    // Told apart by what they hold.
    EXPECT_EQ(headings(sections),
              (std::vector<std::string>{"Explication des Lames — le tirage",
                                        "Explication des Lames — les compléments"}));
    std::vector<std::string> expected{"Première lame : Carte 4",
                                      "Deuxième lame : Carte 5",
                                      "Troisième lame : Carte 6",
                                      "Quatrième lame : Carte 7",
                                      "Cinquième lame : Carte 8",
                                      "Complément de la lame du sexe : Carte 9",
                                      "Complément de la lame de la question : Carte 10"};
    // The marital complement belongs between 10 and 12, so the order of pushing matters to the
    // comparison.
    if (married) expected.push_back("Complément de la lame de la situation : Carte 11");
    expected.push_back("Complément de la première lame : Carte 12");
    // Positions 13 to 16 do not appear: a part comes from a reading that was shown, not from a
    // card that merely lies on the table.
    EXPECT_EQ(roles(sections), expected);
    for (const PageSection& section : sections) {
      for (const engine::PagePart& part : section.parts) {
        EXPECT_EQ(part.paragraphs.size(), 2u) << part.role;
        // Here the readings stand inside a longer text with a heading line each, unlike the
        // Cross's readings shown alone.
        EXPECT_FALSE(part.heading.empty());
      }
    }
  }
}

struct SharedCaptionRow {
  std::string name;
  // 0 is the draw, 1 the complements, 2 the draw repeated, and 3 the altered draw that the test
  // adds.
  std::vector<std::size_t> shown;  // which of the question's texts, in the order shown
  std::vector<std::string> headings;
};

class SharedCaption : public testing::TestWithParam<SharedCaptionRow> {};

// The Question game's texts all share its caption: each section says what it holds, and two
// draws of one game are numbered.
TEST_P(SharedCaption, SectionsToldApart) {
  GameRecord game = question(false);
  std::string drawnAgain = game.texts[0].text;
  // Changing the fifth card's name makes this a different text from text 0, so it counts as a
  // second draw and is not merged as a repeat. Both names are 7 bytes long.
  drawnAgain.replace(drawnAgain.find("Carte 8"), 7, "Carte 3");
  game.texts.push_back({"Explication des Lames", drawnAgain});
  std::vector<ShownText> texts;
  for (std::size_t i : GetParam().shown) texts.push_back(game.texts.at(i));
  // The sections follow the texts passed in, here a selection, and not all those stored in the
  // game.
  EXPECT_EQ(headings(engine::pageSections(&game, texts)), GetParam().headings);
}

// A caption that heads one section stays as it is. When several sections share it, each adds what
// it holds, and a number follows when that still leaves two alike: {0, 1, 0} gives one draw and
// the complements, while {0, 1, 3} gives "le tirage (1)" and "le tirage (2)". Sections keep the
// order in which their texts were first shown.
INSTANTIATE_TEST_SUITE_P(
    Question, SharedCaption,
    testing::Values(SharedCaptionRow{"DrawAlone", {0}, {"Explication des Lames"}},
                    SharedCaptionRow{"ComplementsAlone", {1}, {"Explication des Lames"}},
                    SharedCaptionRow{"DrawAndComplements",
                                     {0, 1, 0},
                                     {"Explication des Lames — le tirage",
                                      "Explication des Lames — les compléments"}},
                    SharedCaptionRow{"ComplementsBeforeTheDraw",
                                     {1, 0},
                                     {"Explication des Lames — les compléments",
                                      "Explication des Lames — le tirage"}},
                    SharedCaptionRow{"TwoDraws",
                                     {0, 1, 3},
                                     {"Explication des Lames — le tirage (1)",
                                      "Explication des Lames — les compléments",
                                      "Explication des Lames — le tirage (2)"}}),
    CaseName());

TEST(PageSections, ACardDrawnAgainIsNamedAfterTheCardItsReadingNames) {
  GameRecord game = question(false);
  // The record now has two entries for position 4, the earlier "Carte 4" and this one, while the
  // readings still speak of "Carte 4".
  game.cards.push_back({4, "27", "Le Monde"});  // a second "Tirage"
  const auto sections = engine::pageSections(&game, game.texts);
  // The name is matched against the reading, so an older reading is not put under the newer card.
  EXPECT_EQ(sections.front().parts.front().role, "Première lame : Carte 4");
  const auto table = engine::cardsOnTable(game);
  const auto first = std::ranges::find(table, 4, &engine::ShownCard::position);
  ASSERT_NE(first, table.end());
  // The table shows the latest state instead: the last entry for a position wins, and the count
  // below checks that the earlier one is gone.
  EXPECT_EQ(first->name, "Le Monde");
  EXPECT_EQ(std::ranges::count(table, 4, &engine::ShownCard::position), 1);
}

TEST(PageSections, TextsOutsideAnyGameAreOnePartEach) {
  const std::vector<ShownText> texts{{"Aide", "\r\n\r\nUne ligne.\r\n\r\n\r\nUne autre.\r\n"}};
  // A null game means that there are no cards to match, so the whole text becomes one part under
  // its caption.
  const auto sections = engine::pageSections(nullptr, texts);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].heading, "Aide");
  ASSERT_EQ(sections[0].parts.size(), 1u);
  // Position 0 again means no place on the table.
  EXPECT_EQ(sections[0].parts[0].position, 0);
  // Blank lines at the start, in the middle and at the end produce no empty paragraphs.
  EXPECT_EQ(sections[0].parts[0].paragraphs,
            (std::vector<std::string>{"Une ligne.", "Une autre."}));
}

}  // namespace

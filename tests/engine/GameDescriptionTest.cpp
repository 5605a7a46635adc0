/*
 * Checks the descriptions that define each game: its places, the runs that group them, which cards
 * are drawn and which are read together. One suite runs over the games listed by allGames and
 * tests rules that any description must keep, so a newly listed game is covered without being
 * named here. A second suite compares each known game with a row of expected values. The last test
 * follows the description into its readers, cardsToLay and gameText, to see that they use the game
 * they are given.
 */
#include "engine/GameDescription.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CaseName.h"
#include "engine/GameRecord.h"
#include "engine/GameText.h"
#include "engine/Laying.h"

namespace {

using engine::CardSource;
using engine::GameDescription;
using engine::GameKind;
using engine::PositionRange;

// The code becomes part of a test's name, and GoogleTest accepts only letters, digits and
// underscores there. A game code with a hyphen would stop the suite from being registered.
std::string kindName(GameKind kind) {
  return std::string(engine::describe(kind).code);
}

// --- What every description must hold, whatever the game.

class EveryGame : public testing::TestWithParam<GameKind> {
 protected:
  const GameDescription& game() const { return engine::describe(GetParam()); }
  bool hasPlace(int position) const { return game().place(position) != nullptr; }
  bool allPlaced(PositionRange run) const {
    for (int k = run.first; k <= run.last; ++k) {
      if (!hasPlace(k)) return false;
    }
    // An empty run passes the loop without a check, so it is refused here; otherwise a description
    // with no drawn cards would seem to be well placed.
    return run.size() > 0;
  }
};

// Addresses are compared, not contents: describe, allGames and gameWithCode must all lead to the
// same object. gameOrder must also agree with the order of the list, since it is used as an index
// into it.
TEST_P(EveryGame, IsTheOneTheListAndItsCodeGive) {
  EXPECT_EQ(game().kind, GetParam());
  EXPECT_EQ(engine::allGames()[engine::gameOrder(GetParam())], &game());
  EXPECT_EQ(engine::gameWithCode(game().code), &game());
  EXPECT_EQ(engine::gameName(GetParam()), game().name);
}

// The two loops together make the runs a partition of the places. The first finds a place that is
// in no run or in two, by adding up the true results of contains; the second finds a run that
// reaches beyond the places.
TEST_P(EveryGame, PutsEachPlaceInExactlyOneRunAndEachRunOnPlaces) {
  for (const engine::SpreadPlace& place : game().places) {
    int runs = 0;
    for (const engine::PlaceRun& run : game().runs) runs += run.positions.contains(place.position);
    EXPECT_EQ(runs, 1) << "position " << place.position;
    EXPECT_EQ(game().place(place.position), &place);
  }
  for (const engine::PlaceRun& run : game().runs) {
    EXPECT_TRUE(allPlaced(run.positions)) << run.spoken;
    EXPECT_FALSE(run.spoken.empty());
  }
}

TEST_P(EveryGame, DrawsAndMeetsOnlyOnItsPlaces) {
  EXPECT_TRUE(allPlaced(game().drawn));
  // What "Tirage" draws is chance's, never the setup's.
  for (int k = game().drawn.first; k <= game().drawn.last; ++k) {
    ASSERT_NE(game().runOf(k), nullptr);
    EXPECT_EQ(game().runOf(k)->source, CardSource::Drawn) << k;
  }
  for (const PositionRange& meetings : game().meetings) {
    EXPECT_TRUE(allPlaced(meetings)) << meetings.first;
    // A meeting is a reading of cards together, so a range of one card is not accepted. A game may
    // have no meetings, and then this loop checks nothing.
    EXPECT_GE(meetings.size(), 2);
  }
  // Places are numbered from 1 without gaps, so the first number outside is the count plus one: 17
  // for a game of 16 places. Both ends give a null pointer, which callers have to expect.
  EXPECT_EQ(game().place(0), nullptr);
  EXPECT_EQ(game().place(static_cast<int>(game().places.size()) + 1), nullptr);
  EXPECT_EQ(game().runOf(0), nullptr);
}

// Taken from the list itself, so that adding a game there is enough to have it tested by
// EveryGame.
std::vector<GameKind> everyKind() {
  std::vector<GameKind> kinds;
  for (const GameDescription* game : engine::allGames()) kinds.push_back(game->kind);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(everyKind()),
                         [](const auto& row) { return kindName(row.param); });

TEST(GameList, NamesEachGameOnceInTheMenusOrder) {
  // A set drops duplicates, so two games sharing a code, a name or a menu entry would leave it
  // smaller than kGameCount.
  std::set<std::string_view> codes, names, entries;
  for (const GameDescription* game : engine::allGames()) {
    codes.insert(game->code);
    names.insert(game->name);
    entries.insert(game->menuEntry);
  }
  EXPECT_EQ(engine::allGames().size(), engine::kGameCount);
  EXPECT_EQ(codes.size(), engine::kGameCount);
  EXPECT_EQ(names.size(), engine::kGameCount);
  EXPECT_EQ(entries.size(), engine::kGameCount);
  EXPECT_EQ(engine::allGames()[0]->kind, GameKind::Cross);
  EXPECT_EQ(engine::allGames()[1]->kind, GameKind::Question);
  // A code has to match whole: "day" is a game, yet "day-after" finds nothing, and neither does an
  // empty code.
  EXPECT_EQ(engine::gameWithCode("day-after"), nullptr);
  EXPECT_EQ(engine::gameWithCode(""), nullptr);
}

// --- Each game as it is designed.

struct RunRow {
  PositionRange positions;
  CardSource source;
  std::string spoken;
};

// Holds the expected values as plain data, written out separately from the descriptions, so a
// change to a game has to be made in both places. The meetings are pairs of first and last
// position, which lets the whole list be compared in one step.
struct GameRow {
  std::string name;
  GameKind kind;
  std::string code, title, menuEntry;
  std::size_t places;
  std::vector<RunRow> runs;
  PositionRange drawn;
  std::vector<std::pair<int, int>> meetings;
  std::string synthesisCaption;
  std::uint32_t colour;
  bool hasSetup;
};

class Described : public testing::TestWithParam<GameRow> {};

TEST_P(Described, AsTheGameIsPlayed) {
  const GameRow& row = GetParam();
  const GameDescription& game = engine::describe(row.kind);
  EXPECT_EQ(game.code, row.code);
  EXPECT_EQ(game.name, row.title);
  EXPECT_EQ(game.menuEntry, row.menuEntry);
  EXPECT_EQ(game.places.size(), row.places);
  // Stops the test when the counts differ, because the loop below indexes both lists with the same
  // i.
  ASSERT_EQ(game.runs.size(), row.runs.size());
  for (std::size_t i = 0; i < row.runs.size(); ++i) {
    EXPECT_EQ(game.runs[i].positions.first, row.runs[i].positions.first) << i;
    EXPECT_EQ(game.runs[i].positions.last, row.runs[i].positions.last) << i;
    EXPECT_EQ(game.runs[i].source, row.runs[i].source) << i;
    EXPECT_EQ(game.runs[i].spoken, row.runs[i].spoken) << i;
  }
  EXPECT_EQ(game.drawn.first, row.drawn.first);
  EXPECT_EQ(game.drawn.last, row.drawn.last);
  std::vector<std::pair<int, int>> meetings;
  for (const PositionRange& run : game.meetings) meetings.emplace_back(run.first, run.last);
  EXPECT_EQ(meetings, row.meetings);
  EXPECT_EQ(game.synthesisCaption, row.synthesisCaption);
  EXPECT_EQ(game.colour, row.colour);
  EXPECT_EQ(game.hasSetup, row.hasSetup);
}

// The runs of a row add up to its places: for the Question game 3 + 5 + 3 + 5 = 16, with only 4 to
// 8 drawn. The menu entry is the title with an ampersand before one letter, a different letter for
// each game. The day's card has a single place and therefore no meetings.
INSTANTIATE_TEST_SUITE_P(
    Games, Described,
    testing::Values(GameRow{"Cross",
                            GameKind::Cross,
                            "cross",
                            "La Croix",
                            "La Cr&oix",
                            10,
                            {{{1, 5}, CardSource::Drawn, "Croix"},
                             {{6, 10}, CardSource::Complement, "Croix, complément"}},
                            {1, 5},
                            {{1, 5}, {6, 10}},
                            "La Synthèse récapitulative.",
                            0x8080FF,
                            false},
                    GameRow{
                        "Question",
                        GameKind::Question,
                        "question",
                        "Les Questions",
                        "Les &Questions",
                        16,
                        {{{1, 3}, CardSource::Setup, "Questions, rangée du haut"},
                         {{4, 8}, CardSource::Drawn, "Questions, tirage"},
                         {{9, 11}, CardSource::Complement, "Questions, complément, rangée du haut"},
                         {{12, 16}, CardSource::Complement, "Questions, complément, tirage"}},
                        {4, 8},
                        {{4, 8}, {12, 16}},
                        "Explication des Lames",
                        0x008000,
                        true},
                    GameRow{"ThreeCards",
                            GameKind::ThreeCards,
                            "three",
                            "Les Trois Lames",
                            "Les &Trois Lames",
                            3,
                            {{{1, 3}, CardSource::Drawn, "Trois lames"}},
                            {1, 3},
                            {{1, 3}},
                            "La Synthèse des trois lames.",
                            0x904848,
                            false},
                    GameRow{"DayCard",
                            GameKind::DayCard,
                            "day",
                            "La Lame du jour",
                            "La Lame du &jour",
                            1,
                            {{{1, 1}, CardSource::Drawn, "Lame du jour"}},
                            {1, 1},
                            {},
                            "La Lame du jour.",
                            0x404080,
                            false}),
    CaseName());

// --- What reads the description: a game that is not the Cross gets its own, never the Cross's.

TEST(ReadersOfTheDescription, GiveTheQuestionGameItsOwn) {
  EXPECT_EQ(engine::gameName(GameKind::Question), "Les Questions");
  // The cards to lay are the drawn range, so they start at 4 in the Question game, after the three
  // cards of the setup, and at 1 in the Cross.
  EXPECT_EQ(engine::cardsToLay(GameKind::Question), (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(engine::cardsToLay(GameKind::Cross), (std::vector<int>{1, 2, 3, 4, 5}));

  engine::GameRecord question;
  question.game = GameKind::Question;
  question.playedAt = "2024-05-01 14:03:27";
  question.setup = {"Masculin", "Le Travail", ""};
  // The Cross record is a copy that differs only in its game and still carries the setup answers.
  // Any difference between the two texts thus comes from the description, and the Cross must leave
  // out "Sexe :" even though the record has a value for it.
  engine::GameRecord cross = question;
  cross.game = GameKind::Cross;
  const std::string questionText = engine::gameText(&question, {});
  const std::string crossText = engine::gameText(&cross, {});
  EXPECT_TRUE(questionText.starts_with("Les Questions\n")) << questionText;
  EXPECT_NE(questionText.find("Sexe : Masculin\nQuestion : Le Travail\n"), std::string::npos);
  EXPECT_TRUE(crossText.starts_with("La Croix\n")) << crossText;
  EXPECT_EQ(crossText.find("Sexe :"), std::string::npos);
}

}  // namespace

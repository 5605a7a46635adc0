// The upper cards that the setup's answers fix, without a window: every combination of answers,
// and the answers given so far at each step.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "question/QuestionSetup.h"

namespace question {

void PrintTo(const UpperCard& upper, std::ostream* os) {
  *os << "position " << upper.position << ": \"" << upper.card << '"';
}

}  // namespace question

namespace {

using question::kNotAnswered;
using question::UpperCard;

const std::array<std::string, 2> kSexes{"Male", "Female"};
const std::array<std::string, 8> kTypes{"Work",  "Love",  "Health",   "Journey",
                                        "Trial", "House", "Children", "Relation"};
const std::array<std::string, 2> kStatuses{"Single", "Married"};
const std::array<std::string_view, 7> kTypeCards{"08", "10", "05", "07", "25", "03", "04"};

struct AnswersCase {
  std::string name;
  int sex, type, status;
  std::vector<UpperCard> cards;
};

void PrintTo(const AnswersCase& row, std::ostream* os) {
  *os << row.name;
}

// Every complete setup: the sex card, the question card (the other sex's for a relation, which
// asks no marital status), and the other sex's card for a married user, none for a single one.
std::vector<AnswersCase> completeSetups() {
  std::vector<AnswersCase> rows;
  for (int sex = 0; sex < 2; ++sex) {
    const std::string_view own = sex == 0 ? "01" : "02";
    const std::string_view other = sex == 0 ? "02" : "01";
    for (int type = 0; type < 7; ++type) {
      for (int status = 0; status < 2; ++status) {
        rows.push_back({kSexes[sex] + kTypes[type] + kStatuses[status],
                        sex,
                        type,
                        status,
                        {{1, own}, {2, kTypeCards[type]}, {3, status == 1 ? other : ""}}});
      }
    }
    rows.push_back(
        {kSexes[sex] + kTypes[7], sex, 7, kNotAnswered, {{1, own}, {2, other}, {3, ""}}});
  }
  return rows;
}

// Setups part way through: each answer fixes its card as soon as it is given.
std::vector<AnswersCase> partialSetups() {
  return {
      {"NothingAnswered", kNotAnswered, kNotAnswered, kNotAnswered, {}},
      {"MaleOnly", 0, kNotAnswered, kNotAnswered, {{1, "01"}}},
      {"FemaleOnly", 1, kNotAnswered, kNotAnswered, {{1, "02"}}},
      {"MaleTrialSoFar", 0, 4, kNotAnswered, {{1, "01"}, {2, "25"}}},
      {"FemaleHealthSoFar", 1, 2, kNotAnswered, {{1, "02"}, {2, "05"}}},
  };
}

class UpperCards : public testing::TestWithParam<AnswersCase> {};

TEST_P(UpperCards, AreTheCardsTheAnswersStandFor) {
  const AnswersCase& row = GetParam();
  EXPECT_EQ(question::upperCards(row.sex, row.type, row.status), row.cards);
}

TEST_P(UpperCards, NeverRepeatACard) {
  const AnswersCase& row = GetParam();
  std::set<std::string_view> placed;
  for (const UpperCard& upper : question::upperCards(row.sex, row.type, row.status)) {
    if (!upper.card.empty()) {
      EXPECT_TRUE(placed.insert(upper.card).second) << upper.card;
    }
  }
}

const auto rowName = [](const testing::TestParamInfo<AnswersCase>& row) { return row.param.name; };

INSTANTIATE_TEST_SUITE_P(Complete, UpperCards, testing::ValuesIn(completeSetups()), rowName);
INSTANTIATE_TEST_SUITE_P(SoFar, UpperCards, testing::ValuesIn(partialSetups()), rowName);

}  // namespace

#include "question/QuestionSetup.h"

#include <array>
#include <cassert>

#include "question/QuestionTexts.h"

namespace question {

namespace {

// The cards of the question types 0 to 6; the relation type takes the other sex's card.
constexpr std::array<std::string_view, 7> kQuestionCards{"08", "10", "05", "07", "25", "03", "04"};

constexpr std::array<std::string_view, 2> kSexCards{"01", "02"};

std::string_view otherSexCard(int sex) {
  return kSexCards[sex == 0 ? 1 : 0];
}

}  // namespace

std::vector<UpperCard> upperCards(int sex, int type, int status) {
  std::vector<UpperCard> cards;
  if (sex == kNotAnswered) return cards;
  assert(sex == 0 || sex == 1);
  cards.push_back({1, kSexCards[sex]});
  if (type == kNotAnswered) return cards;
  assert(type >= 0 && type <= kRelationOption);
  if (type == kRelationOption) {
    // The other sex's card; there is no marital question, hence no marital card.
    cards.push_back({2, otherSexCard(sex)});
    cards.push_back({3, {}});
    return cards;
  }
  cards.push_back({2, kQuestionCards[type]});
  if (status == kNotAnswered) return cards;
  assert(status == 0 || status == 1);
  // A married user's card is the other sex's; a single user has none.
  cards.push_back({3, status == 1 ? otherSexCard(sex) : std::string_view()});
  return cards;
}

engine::SetupAnswers setupAnswers(int sex, int type, int status) {
  const auto caption = [](const auto& captions, int option) {
    return option == kNotAnswered ? std::string() : std::string(captions[option]);
  };
  return {caption(kSexCaptions, sex), caption(kQuestionCaptions, type),
          caption(kMaritalCaptions, status)};
}

}  // namespace question

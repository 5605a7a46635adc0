#pragma once
// Which cards the setup's answers fix at the three upper positions of the Question spread.

#include <string_view>
#include <vector>

#include "engine/GameRecord.h"

namespace question {

// An option not clicked yet.
inline constexpr int kNotAnswered = -1;

// One upper position (1 sex, 2 question type, 3 marital status) and the card number it receives;
// an empty card: the position holds no card.
struct UpperCard {
  int position;
  std::string_view card;

  friend bool operator==(const UpperCard&, const UpperCard&) = default;
};

// The upper cards fixed by the answers given so far, in the order of their positions: the sex
// option `sex` (0 "Masculin", 1 "Féminin"), the question-type option `type` (0 to 7) and the
// marital option `status` (0 "Célibataire", 1 "Marié"), each kNotAnswered until clicked. The
// relation question type fixes position 3 without card, as does "Célibataire".
std::vector<UpperCard> upperCards(int sex, int type, int status);

// The same answers as the captions of the options clicked; an option not clicked gives "".
engine::SetupAnswers setupAnswers(int sex, int type, int status);

}  // namespace question

#pragma once
// The games' descriptions, each defined in a file of its own beside this one and listed once in
// engine/GameDescription.cpp.

#include "engine/GameDescription.h"

namespace engine {

extern const GameDescription kCrossGame;
extern const GameDescription kQuestionGame;
extern const GameDescription kThreeCardsGame;
extern const GameDescription kDayCardGame;

}  // namespace engine

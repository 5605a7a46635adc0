#pragma once
// The French sentence that tells the player of a problem.

#include <QString>

#include "engine/Problem.h"

namespace app {

QString problemSentence(const engine::Problem& problem);

}  // namespace app

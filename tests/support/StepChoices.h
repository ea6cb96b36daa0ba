#pragma once

#include "BoardStep.h"

#include <optional>
#include <vector>

namespace glintrow {
class Game;
}

namespace glintrow::test {

// A step of a piece of the moving value that does not solve the board, if the board has one.
std::optional<Step> harmlessStep(const Game& game);

// On a board one step from its goal (level 1): the moving piece out of place to the cell it belongs
// in. Nothing when the board differs from its goal in any other way.
std::optional<Step> stepThatSolves(const Game& game);

// The cells, in ascending order, where a click with the piece on `from` selected makes no step:
// they hold another value and are not one diagonal step away.
std::vector<int> cellsOffTheDiagonal(const Game& game, int from);

} // namespace glintrow::test

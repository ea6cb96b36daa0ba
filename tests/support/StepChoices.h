#pragma once

#include <utility>

namespace glintrow {
class Game;
}

namespace glintrow::test {

// A step of a piece of the moving value that does not solve the board: {from, to}, or {-1, -1}.
std::pair<int, int> harmlessStep(const Game& game);

// On a board one step from its goal (level 1): {the moving piece out of place, the cell it belongs
// in}, or {-1, -1} when the board differs from its goal in any other way.
std::pair<int, int> stepThatSolves(const Game& game);

} // namespace glintrow::test

#pragma once

#include <utility>

namespace glintrow {
class Game;
}

namespace glintrow::test {

// A step of a piece of the moving value that does not solve the board: {from, to}, or {-1, -1}.
std::pair<int, int> harmlessStep(const Game& game);

} // namespace glintrow::test

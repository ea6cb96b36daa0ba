#pragma once

#include "BoardStep.h"

#include <optional>
#include <vector>

namespace glintrow::test {

// A way from `play` back to the stripes (every cell of column i holds i) on a square board of side
// `side`, moving only pieces of `moving`, each diagonally onto a cell holding another value. Not the
// shortest way, but one found in milliseconds on every board size: the columns are filled one piece
// at a time, all but three (the moving value's and its neighbours, or the three at the edge), and
// the cells of those three are searched whole. Empty when `play` is the stripes already; nothing
// when `play` cannot be brought back (a board no sequence of steps made from the stripes).
std::optional<std::vector<Step>> wayBack(std::vector<int> play, int side, int moving);

} // namespace glintrow::test

#pragma once

#include <array>

namespace glintrow {

// The cells one diagonal step away from a cell, in ascending cell-number order. At most four,
// so it lives on the stack: the scramble builds one per random step.
struct ReachableCells {
    std::array<int, 4> cells{};
    int size = 0;

    const int* begin() const { return cells.data(); }
    const int* end() const { return cells.data() + size; }
};

// Rule 1, the diagonal rule, for cell c of a board `side` cells square.
ReachableCells diagonalSteps(int side, int c);

} // namespace glintrow

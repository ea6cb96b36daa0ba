#include "MoveRule.h"

#include <cassert>

namespace glintrow {

ReachableCells diagonalSteps(int side, int c)
{
    assert(side >= 2 && c >= 0 && c < side * side);
    const int column = c / side;
    const int row = c % side;
    // Left-up, left-down, right-up, right-down: ascending cell numbers, since cells run down columns.
    constexpr int kOffsets[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    ReachableCells list;
    for (const auto& offset : kOffsets) {
        const int i = column + offset[0];
        const int j = row + offset[1];
        if (i >= 0 && i < side && j >= 0 && j < side)
            list.cells[list.size++] = i * side + j;
    }
    return list;
}

} // namespace glintrow

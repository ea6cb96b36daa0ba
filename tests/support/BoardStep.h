#pragma once

namespace glintrow::test {

// One step of a piece of the moving value: from its cell to a diagonal neighbour, whose piece it
// takes the place of. Cells are numbered down each column of a square board.
struct Step {
    int from;
    int to;
};

} // namespace glintrow::test

#include "BoardGeometry.h"

#include <array>
#include <cassert>

namespace glintrow {

namespace {

// The player's board always ends at x = 387, the goal board begins at 397, and the separator
// fills the 10 pixels between. The 6 x 6 top is 123, not the 128 the other tops would suggest.
constexpr std::array<BoardGeometry, 4> kGeometries{{
    {3, 195, 397, 224, 387, 224, 193},
    {4, 131, 397, 192, 387, 192, 257},
    {5, 67, 397, 160, 387, 160, 321},
    {6, 3, 397, 123, 387, 123, 385},
}};

} // namespace

BoardGeometry boardGeometry(int cellsPerSide)
{
    assert(cellsPerSide >= 3 && cellsPerSide <= 6);
    return kGeometries[cellsPerSide - 3];
}

} // namespace glintrow

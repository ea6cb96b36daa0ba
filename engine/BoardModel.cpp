/*
 * Sizes both boards, fills them in column stripes, swaps play cells and compares them with the
 * goal; clear drops the cells but keeps the numbering side.
 */
#include "BoardModel.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace glintrow {

void BoardModel::dimension(int n)
{
    assert(n >= 1);
    n_ = n;
    // Kept through clear, so MapCells still numbers the last board's cells.
    numberingSide_ = n + 1;
    const auto perSide = static_cast<std::size_t>(numberingSide_);
    const std::size_t cells = perSide * perSide;
    play_.assign(cells, 0);
    goal_.assign(cells, 0);
}

void BoardModel::loadStripes()
{
    const int cellsPerColumn = side();
    for (int c = 0; c < cellsPerColumn * cellsPerColumn; ++c) {
        // On a 3 x 3 board cell 4 is column 1, so both maps hold 1 there.
        play_[c] = c / cellsPerColumn;
        goal_[c] = c / cellsPerColumn;
    }
}

void BoardModel::exchange(int a, int b)
{
    assert(a >= 0 && a < cellCount() && b >= 0 && b < cellCount());
    std::swap(play_[a], play_[b]);
}

void BoardModel::clear()
{
    n_ = 0;
    play_.clear();
    goal_.clear();
}

bool BoardModel::matchesGoal() const
{
    return exists() && play_ == goal_;
}

} // namespace glintrow

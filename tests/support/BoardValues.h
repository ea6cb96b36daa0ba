#pragma once

#include "BoardModel.h"

#include <cstddef>
#include <vector>

namespace glintrow::test {

enum class Map { Play, Goal };

// The values one map holds, cell by cell.
inline std::vector<int> mapValues(const BoardModel& board, Map map)
{
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(board.cellCount()));
    for (int c = 0; c < board.cellCount(); ++c)
        values.push_back(map == Map::Play ? board.playValue(c) : board.goalValue(c));
    return values;
}

} // namespace glintrow::test

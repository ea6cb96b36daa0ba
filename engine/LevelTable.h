#pragma once

namespace glintrow {

inline constexpr int kLevelCount = 100;

struct LevelRow {
    int iMapMode;   // 1 = 3 x 3, 2 = 4 x 4, 3 = 5 x 5, 4 = 6 x 6
    int iterations; // random steps of the scramble
    int iSteper;    // the value that moves
};

// The row of `level`, 1 to kLevelCount.
LevelRow levelRow(int level);

} // namespace glintrow

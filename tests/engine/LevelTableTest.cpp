#include "LevelTable.h"

#include <gtest/gtest.h>

using namespace glintrow;

namespace {

// What the rest of the game relies on, row by row: a board size from 3 x 3 to 6 x 6 that never
// shrinks (the window places boards only of those sizes), a moving value that the board holds (the
// starting-piece search finds none otherwise, and the picture stores have one picture per value),
// and at least one random step (an unscrambled board would be solved before play began).
TEST(LevelTable, everyRowIsOneTheGameCanPlay)
{
    ASSERT_EQ(kLevelCount, 100);
    int previousMapMode = 1;
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const LevelRow row = levelRow(level);
        EXPECT_GE(row.iMapMode, previousMapMode);
        EXPECT_LE(row.iMapMode, 4);
        EXPECT_GE(row.iSteper, 0);
        EXPECT_LE(row.iSteper, row.iMapMode + 1);
        EXPECT_GE(row.iterations, 1);
        previousMapMode = row.iMapMode;
    }
}

struct AnchorRow {
    int level, iMapMode, iterations, iSteper;
};

// The ends, the first row of each board size, and the two rows out of the rising order of steps.
constexpr AnchorRow kAnchors[] = {
    {1, 1, 1, 0},    {10, 1, 50, 2}, {11, 2, 1, 1},   {26, 2, 290, 2}, {27, 2, 80, 0},
    {30, 2, 300, 0}, {31, 3, 1, 1},  {60, 3, 260, 3}, {61, 4, 1, 0},   {100, 4, 1000, 4},
};

TEST(LevelTable, anchorRows)
{
    for (const AnchorRow& anchor : kAnchors) {
        SCOPED_TRACE(testing::Message() << "level " << anchor.level);
        const LevelRow row = levelRow(anchor.level);
        EXPECT_EQ(row.iMapMode, anchor.iMapMode);
        EXPECT_EQ(row.iterations, anchor.iterations);
        EXPECT_EQ(row.iSteper, anchor.iSteper);
    }
}

} // namespace

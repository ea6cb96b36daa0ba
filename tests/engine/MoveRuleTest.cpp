/*
 * Tests the diagonal move rule and the index draw the scramble relies on. diagonalSteps is checked
 * in two ways: against a hand-written table, and against a rule derived from c / side and c % side
 * for every cell of every board from 3 x 3 to 6 x 6. randomIndex is checked on cases built around
 * its rounding thresholds, including exact halves.
 */
#include "MoveRule.h"
#include "RandomIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace glintrow;

namespace {

// Copies the reachable list into a vector so gtest can compare and print it. For example, cell 5
// on 4 x 4 has c / side = 1 and c % side = 1, so its diagonal neighbours are 0, 2, 8 and 10.
std::vector<int> reachable(int side, int c)
{
    const ReachableCells list = diagonalSteps(side, c);
    return {list.begin(), list.end()};
}

struct StepListCase {
    int side;
    int cell;
    std::vector<int> expected;
};

const StepListCase kStepListCases[] = {
    {3, 0, {4}},           {3, 1, {3, 5}},       {3, 2, {4}},
    {3, 3, {1, 7}},        {3, 4, {0, 2, 6, 8}}, {3, 5, {1, 7}},
    {3, 6, {4}},           {3, 7, {3, 5}},       {3, 8, {4}},
    {4, 5, {0, 2, 8, 10}}, {4, 12, {9}},         {5, 12, {6, 8, 16, 18}},
    {5, 20, {16}},         {6, 0, {7}},          {6, 14, {7, 9, 19, 21}},
    {6, 35, {28}},
};

TEST(MoveRule, stepListsMatchTheTable)
{
    for (const auto& [side, cell, expected] : kStepListCases)
        EXPECT_EQ(reachable(side, cell), expected) << side << " x " << side << ", cell " << cell;
}

// 1 entry at corners, 2 on other edge cells, 4 inside; every entry one column and one row away.
TEST(MoveRule, everyCellOfEverySizeReachesItsDiagonalNeighboursInOrder)
{
    for (int side = 3; side <= 6; ++side) {
        for (int c = 0; c < side * side; ++c) {
            SCOPED_TRACE(testing::Message() << side << " x " << side << ", cell " << c);
            const int i = c / side, j = c % side;
            // Counts how many of the two coordinates lie on a border: 2 at a corner, 1 on another
            // edge cell, 0 inside. For example, 3 x 3 cell 3 gives 0 + 1 = 1, so two entries, {1,
            // 7}.
            const int edges = (i == 0 || i == side - 1) + (j == 0 || j == side - 1);
            const std::vector<int> list = reachable(side, c);
            EXPECT_EQ(list.size(), edges == 2 ? 1u : edges == 1 ? 2u : 4u);
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
            for (int to : list) {
                EXPECT_EQ(std::abs(to / side - i), 1) << c << " -> " << to;
                EXPECT_EQ(std::abs(to % side - j), 1) << c << " -> " << to;
            }
        }
    }
}

struct IndexCase {
    int k;
    float r;
    int expected;
};

TEST(RandomIndex, roundsHalfToEvenFromADoubleProduct)
{
    // k is the last index of the list and r the draw; the result is k * r rounded half to even.
    // For example, k = 3 and r = 0.17 give 0.51, above the half, so 1. k = 1 and r = 0.99999994
    // stay below 1.5, so 1.
    const IndexCase cases[] = {
        {0, 0.5f, 0},        {0, 0.8334f, 0},                                // a list of 1
        {1, 0.16f, 0},       {1, 0.17f, 0},   {1, 0.5f, 0}, {1, 0.8334f, 1}, // a list of 2: 0.5 goes to 0
        {3, 0.16f, 0},       {3, 0.17f, 1},   {3, 0.5f, 2}, {3, 0.8334f, 3}, // a list of 4: 1.5 goes to 2
        {2, 0.25f, 0},       {2, 0.75f, 2}, // exact halves of the 3 x 3 scramble
        {1, 0.99999994f, 1},
    };
    for (const auto& [k, r, expected] : cases)
        EXPECT_EQ(randomIndex(k, r), expected) << "k " << k << ", r " << r;
}

} // namespace

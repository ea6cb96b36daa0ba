#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace glintrow;
using namespace glintrow::test;

namespace {

struct StepListCase {
    int level; // chooses the board size
    int cell;
    std::vector<int> expected;
};

const StepListCase kStepListCases[] = {
    {1, 0, {4}},
    {1, 1, {3, 5}},
    {1, 2, {4}},
    {1, 3, {1, 7}},
    {1, 4, {0, 2, 6, 8}},
    {1, 5, {1, 7}},
    {1, 6, {4}},
    {1, 7, {3, 5}},
    {1, 8, {4}},
    {11, 5, {0, 2, 8, 10}},
    {11, 12, {9}},
    {31, 12, {6, 8, 16, 18}},
    {31, 20, {16}},
    {61, 0, {7}},
    {61, 14, {7, 9, 19, 21}},
    {61, 35, {28}},
};

TEST(MoveRule, stepListsMatchTheTable)
{
    for (const auto& [level, cell, expected] : kStepListCases) {
        GameFixture f;
        f.buildSolved(level);
        EXPECT_EQ(f.game.BuildStepList(cell), expected) << "level " << level << ", cell " << cell;
    }
}

// 1 entry at corners, 2 on other edge cells, 4 inside; every entry one column and one row away.
TEST(MoveRule, everyCellOfEverySizeReachesItsDiagonalNeighboursInOrder)
{
    for (int level : kFirstLevelOfSize) {
        GameFixture f;
        f.buildSolved(level);
        const BoardModel& board = f.game.board();
        for (int c = 0; c < board.cellCount(); ++c) {
            const int i = c / board.side(), j = c % board.side();
            const int edges = (i == 0 || i == board.n()) + (j == 0 || j == board.n());
            const std::vector<int> list = f.game.BuildStepList(c);
            EXPECT_EQ(list.size(), edges == 2 ? 1u : edges == 1 ? 2u : 4u) << "cell " << c;
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
            for (int to : list) {
                EXPECT_EQ(std::abs(to / board.side() - i), 1) << c << " -> " << to;
                EXPECT_EQ(std::abs(to % board.side() - j), 1) << c << " -> " << to;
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

// Half a step either side of each rounding threshold m + 0.5 of k * r picks entry m or m + 1,
// so the first and last cell of the column get half the weight of the others.
TEST(Scramble, drawsTheStartingCellWithFactorNOnEverySize)
{
    for (int level : kFirstLevelOfSize) {
        GameFixture probe;
        probe.buildSolved(level);
        const int n = probe.game.board().n();
        for (int m = 0; m <= n; ++m) {
            const float low = m == 0 ? 0.0f : (m - 0.5f) / n + 1e-4f;
            const float high = m == n ? 0.99999994f : (m + 0.5f) / n - 1e-4f;
            for (float r : {low, high}) {
                GameFixture f;
                f.buildSolved(level);
                f.random.queued = {r, 0.0f};
                f.game.SetLevel(1);
                // The column of the moving value is the stepper list; only the chosen cell lost it.
                const int chosen = f.game.iSteper() * (n + 1) + m;
                for (int row = 0; row <= n; ++row) {
                    const int c = f.game.iSteper() * (n + 1) + row;
                    EXPECT_EQ(f.game.board().playValue(c) != f.game.iSteper(), c == chosen)
                        << "level " << level << ", r " << r << ", cell " << c;
                }
            }
        }
    }
}

TEST(RandomStep, fromTheCentreOfThe3x3StripesWithR06GoesToCell6)
{
    GameFixture f;
    f.buildSolved(1);
    f.random.queued = {0.6f};
    const int reseeds = f.random.reseeds;
    f.game.PossibleSteps(4);
    EXPECT_EQ(f.playValues(), (std::vector<int>{0, 0, 0, 1, 2, 1, 1, 2, 2}));
    EXPECT_EQ(f.goalValues(), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(f.random.reseeds, reseeds); // only the scramble re-seeds
    EXPECT_TRUE(f.random.queued.empty());
    EXPECT_EQ(f.shell.calls, std::vector<std::string>{"Update"});
}

TEST(RandomStep, fromACornerGoesToItsOnlyNeighbourAndStillTakesADraw)
{
    GameFixture f;
    f.buildSolved(1);
    f.random.queued = {0.9f, 0.25f};
    f.game.PossibleSteps(8);
    EXPECT_EQ(f.playValues(), (std::vector<int>{0, 0, 0, 1, 2, 1, 2, 2, 1}));
    EXPECT_EQ(f.random.queued, std::deque<float>{0.25f});
}

} // namespace

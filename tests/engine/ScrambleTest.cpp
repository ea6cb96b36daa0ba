#include "ClockMixedRandom.h"
#include "FrozenClock.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace glintrow;
using namespace glintrow::test;

namespace {

std::vector<int> sortedValuesOfParity(const BoardModel& board, int parity)
{
    const int side = board.side();
    std::vector<int> values;
    for (int c = 0; c < side * side; ++c) {
        if ((c / side + c % side) % 2 == parity)
            values.push_back(board.playValue(c));
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Every step exchanges two cells of one chessboard colour, so the pieces on each colour, the
// count of every value and the goal board all survive any scramble. The program's own random
// source, with fixed seeds and a frozen clock so that a failure replays.
TEST(Scramble, longScramblesKeepValueCountsParityClassesAndTheGoal)
{
    for (const std::uint64_t seed : {1ull, 42ull, 0x9E3779B97F4A7C15ull}) {
        for (int side : kSides) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << side << " x " << side);
            RecordingShell shell;
            ClockMixedRandom random(seed, &frozenClock);
            Game game(shell, random);
            game.startAtLevel(firstLevelOfSide(side));
            game.Timer4Tick();
            GameAccess::LoadObjects(game);
            const BoardModel& board = game.board();
            ASSERT_EQ(board.side(), side);
            const std::vector<int> even = sortedValuesOfParity(board, 0);
            const std::vector<int> odd = sortedValuesOfParity(board, 1);

            GameAccess::SetLevel(game, 1000);

            const std::vector<int> play = mapValues(board, Map::Play);
            for (int v = 0; v < side; ++v)
                EXPECT_EQ(std::count(play.begin(), play.end(), v), side) << "value " << v;
            const std::vector<int> goal = mapValues(board, Map::Goal);
            for (int c = 0; c < side * side; ++c)
                EXPECT_EQ(goal[c], c / side);
            EXPECT_EQ(sortedValuesOfParity(board, 0), even);
            EXPECT_EQ(sortedValuesOfParity(board, 1), odd);
            EXPECT_FALSE(board.matchesGoal());
        }
    }
}

// Half a step either side of each rounding threshold m + 0.5 of k * r picks entry m or m + 1,
// so the first and last cell of the column get half the weight of the others.
TEST(Scramble, drawsTheStartingCellWithFactorNOnEverySize)
{
    for (int side : kSides) {
        const int n = side - 1;
        for (int m = 0; m <= n; ++m) {
            const float low = m == 0 ? 0.0f : (m - 0.5f) / n + 1e-4f;
            const float high = m == n ? 0.99999994f : (m + 0.5f) / n - 1e-4f;
            for (float r : {low, high}) {
                SCOPED_TRACE(testing::Message() << side << " x " << side << ", r " << r);
                GameFixture f;
                f.buildSolvedOfSide(side);
                f.random.queued = {r, 0.0f};
                GameAccess::SetLevel(f.game, 1);
                // The column of the moving value is the stepper list; only the chosen cell lost it.
                const int chosen = f.game.iSteper() * side + m;
                for (int row = 0; row < side; ++row) {
                    const int c = f.game.iSteper() * side + row;
                    EXPECT_EQ(f.game.board().playValue(c) != f.game.iSteper(), c == chosen) << "cell " << c;
                }
            }
        }
    }
}

TEST(RandomStep, fromTheCentreOfThe3x3StripesWithR06GoesToCell6)
{
    GameFixture f;
    f.buildSolvedOfSide(3);
    f.random.queued = {0.6f};
    const int reseeds = f.random.reseeds;
    GameAccess::PossibleSteps(f.game, 4);
    EXPECT_EQ(f.values(Map::Play), (std::vector<int>{0, 0, 0, 1, 2, 1, 1, 2, 2}));
    EXPECT_EQ(f.values(Map::Goal), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(f.random.reseeds, reseeds); // only the scramble re-seeds
    EXPECT_TRUE(f.random.queued.empty());
    EXPECT_EQ(f.shell.calls, std::vector<std::string>{"Update"});
}

TEST(RandomStep, fromACornerGoesToItsOnlyNeighbourAndStillTakesADraw)
{
    GameFixture f;
    f.buildSolvedOfSide(3);
    f.random.queued = {0.9f, 0.25f};
    GameAccess::PossibleSteps(f.game, 8);
    EXPECT_EQ(f.values(Map::Play), (std::vector<int>{0, 0, 0, 1, 2, 1, 2, 2, 1}));
    EXPECT_EQ(f.random.queued, std::deque<float>{0.25f});
}

// Level 2: 3 x 3, two steps of value 0 (cells 0, 1, 2). Each step: the draw of the starting cell
// (k = 2), then the draw of the destination.
TEST(Scramble, aPassThatEndsOnTheGoalIsFollowedByAnotherFullPass)
{
    GameFixture f;
    f.buildSolved(2);
    const int reseeds = f.random.reseeds;
    const int draws = f.random.draws;
    f.random.queued = {
        0.5f, 0.2f, // cell 1 -> 3
        0.9f, 0.2f, // stepper cells 0, 2, 3: cell 3 -> 1, back to the goal
        0.0f, 0.0f, // second pass: cell 0 -> 4
        0.0f, 0.0f, // stepper cells 1, 2, 4: cell 1 -> 3
    };
    f.shell.captions.clear();

    GameAccess::SetLevel(f.game, 2);

    EXPECT_EQ(f.random.draws - draws, 8);
    EXPECT_EQ(f.random.reseeds - reseeds, 4); // once before each step's first draw
    EXPECT_EQ(f.shell.updates, 4);
    EXPECT_EQ(f.values(Map::Play), (std::vector<int>{1, 1, 0, 0, 0, 1, 2, 2, 2}));
    EXPECT_EQ(f.shell.caption(GameLabel::Label1), "0");
}

TEST(Scramble, passingThroughTheGoalWithinAPassIsNotChecked)
{
    GameFixture f;
    f.buildSolved(3); // 3 x 3, value 0
    f.random.queued = {0.5f, 0.2f, 0.9f, 0.2f, 0.0f, 0.0f};
    GameAccess::SetLevel(f.game, 3);
    EXPECT_TRUE(f.random.queued.empty());
    EXPECT_EQ(f.shell.updates, 3);
    EXPECT_EQ(f.values(Map::Play), (std::vector<int>{1, 0, 0, 1, 0, 1, 2, 2, 2}));
}

} // namespace

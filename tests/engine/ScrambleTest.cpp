#include "ClockMixedRandom.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace glintrow;
using namespace glintrow::test;

namespace {

std::vector<int> sortedValuesOfParity(const BoardModel& board, int parity)
{
    std::vector<int> values;
    for (int c = 0; c < board.cellCount(); ++c) {
        if ((c / board.side() + c % board.side()) % 2 == parity)
            values.push_back(board.playValue(c));
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Every step exchanges two cells of one chessboard colour, so the pieces on each colour, the
// count of every value and the goal board all survive any scramble.
TEST(Scramble, longScramblesKeepValueCountsParityClassesAndTheGoal)
{
    for (int level : kFirstLevelOfSize) {
        RecordingShell shell;
        ClockMixedRandom random;
        Game game(shell, random);
        startGameAt(game, level);
        game.Timer4Tick();
        game.LoadObjects();
        const BoardModel& board = game.board();
        const std::vector<int> even = sortedValuesOfParity(board, 0);
        const std::vector<int> odd = sortedValuesOfParity(board, 1);

        game.SetLevel(1000);

        for (int v = 0; v <= board.n(); ++v) {
            int onPlayer = 0;
            for (int c = 0; c < board.cellCount(); ++c)
                onPlayer += board.playValue(c) == v;
            EXPECT_EQ(onPlayer, board.side()) << "value " << v;
        }
        for (int c = 0; c < board.cellCount(); ++c)
            EXPECT_EQ(board.goalValue(c), c / board.side());
        EXPECT_EQ(sortedValuesOfParity(board, 0), even);
        EXPECT_EQ(sortedValuesOfParity(board, 1), odd);
        EXPECT_FALSE(board.matchesGoal());
    }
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

    f.game.SetLevel(2);

    EXPECT_EQ(f.random.draws - draws, 8);
    EXPECT_EQ(f.random.reseeds - reseeds, 4); // once before each step's first draw
    EXPECT_EQ(f.shell.updates, 4);
    EXPECT_EQ(f.playValues(), (std::vector<int>{1, 1, 0, 0, 0, 1, 2, 2, 2}));
    EXPECT_EQ(f.shell.caption(GameLabel::Label1), "0");
}

TEST(Scramble, passingThroughTheGoalWithinAPassIsNotChecked)
{
    GameFixture f;
    f.buildSolved(3); // 3 x 3, value 0
    f.random.queued = {0.5f, 0.2f, 0.9f, 0.2f, 0.0f, 0.0f};
    f.game.SetLevel(3);
    EXPECT_TRUE(f.random.queued.empty());
    EXPECT_EQ(f.shell.updates, 3);
    EXPECT_EQ(f.playValues(), (std::vector<int>{1, 0, 0, 1, 0, 1, 2, 2, 2}));
}

} // namespace

/*
 * Tests how a level's boards are built and torn down, using the game fixture and the recording
 * shell. Firing Timer4 for a level places every cell, shows the separator, and scrambles with one
 * Update per random step. It then selects and highlights the first moving piece. NewGame with no
 * game under way only repaints, and ResetGame removes the boards and can run twice. Expectations
 * read the shell's recorded calls, captions and placements and the board model's state.
 */
#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace glintrow;
using namespace glintrow::test;

namespace {

struct SizeCase {
    int level;
    int side;
};

// The first level of each board size, with side = iMapMode + 2 for 3, 4, 5 and 6.
const SizeCase kSizes[] = {{1, 3}, {11, 4}, {31, 5}, {61, 6}};

// Cells are numbered down each column, then across: the window turns column and row into pixels.
TEST(Setup, placesEveryCellByColumnAndRowWithTheSeparatorOfItsSize)
{
    for (const auto& size : kSizes) {
        SCOPED_TRACE(size.level);
        GameFixture f;
        f.advanceTo(size.level);
        f.game.Timer4Tick();
        const auto& placed = f.shell.placed;
        ASSERT_EQ(placed.size(), static_cast<size_t>(size.side * size.side));
        for (int c = 0; c < size.side * size.side; ++c)
            EXPECT_EQ(placed[c], (PlacedCell{c, c / size.side, c % size.side, size.side}));
        EXPECT_EQ(f.shell.separator, size.side);
        EXPECT_EQ(f.game.board().side(), size.side);
    }
}

TEST(Setup, callsTheWindowInOrderAndSelectsTheFirstMovingPiece)
{
    for (int side : kSides) {
        SCOPED_TRACE(side);
        GameFixture f;
        f.advanceTo(firstLevelOfSide(side));
        f.game.Timer4Tick();
        const int cells = f.game.board().cellCount();
        const auto& calls = f.shell.calls;

        // The calls expected before the scramble: a repaint, the separator, one placeCell per cell
        // (9 to 36), then a second repaint.
        std::vector<std::string> opening{"repaintNow", "showSeparator"};
        opening.insert(opening.end(), cells, "placeCell");
        opening.push_back("repaintNow");
        // Requiring more than two calls beyond the opening keeps the all_of range below non-empty.
        ASSERT_GT(calls.size(), opening.size() + 2);
        EXPECT_TRUE(std::equal(opening.begin(), opening.end(), calls.begin()));
        // The scramble's repaints, one per random step, then the final repaint and the selection.
        EXPECT_TRUE(std::all_of(calls.begin() + opening.size(), calls.end() - 1,
                                [](const std::string& call) { return call == "Update"; }));
        EXPECT_EQ(calls.back(), "showHighlighted");

        const std::vector<int> values = f.values(Map::Play);
        // The first moving piece is the lowest-numbered cell holding the stepper value. The setup
        // must select and highlight exactly that cell.
        const auto firstMoving =
            static_cast<int>(std::find(values.begin(), values.end(), f.game.iSteper()) - values.begin());
        EXPECT_EQ(f.game.iSelect1(), firstMoving);
        EXPECT_EQ(f.shell.highlighted, firstMoving);
        EXPECT_TRUE(f.game.bObjSelected());
        EXPECT_EQ(f.shell.caption(GameLabel::Label1), "0");
        // Checks that the scramble did not leave the board on its goal.
        EXPECT_FALSE(f.game.board().matchesGoal());
    }
}

TEST(Setup, startsTheStepCounterAndSelectionAfresh)
{
    GameFixture f;
    // One step on level 4 leaves the counter at 1, so the reset to 0 below can be seen.
    f.buildSolved(4);
    f.game.playerCellClicked(4);
    f.game.playerCellClicked(0);
    ASSERT_EQ(f.game.iSteps(), 1);

    f.game.newGameCommand();
    f.game.Timer4Tick();

    EXPECT_EQ(f.game.iSteps(), 0);
    EXPECT_EQ(f.shell.caption(GameLabel::Label1), "0");
    // The fresh selection must be a cell that holds the new level's moving value.
    EXPECT_EQ(f.game.board().playValue(f.game.iSelect1()), f.game.iSteper());
}

TEST(Setup, withoutAGameUnderWayOnlyRepaints)
{
    GameFixture f;
    // Called on a fresh fixture with no game started: the expectations below show it only repaints
    // and takes no random draw.
    GameAccess::NewGame(f.game);
    EXPECT_EQ(f.shell.calls, std::vector<std::string>{"repaintNow"});
    EXPECT_FALSE(f.game.board().exists());
    EXPECT_EQ(f.random.draws, 0);
}

// After a teardown the model holds no board at all: no cells, no piece, nothing that could count as
// solved; cell numbers keep their meaning from the board that was removed.
TEST(Teardown, leavesNoCellsAndKeepsTheCellNumbersAndCanRunTwice)
{
    GameFixture f;
    f.buildSolvedOfSide(5);
    // MapCells(1, 0) = 5 and MapCells(4, 4) = 24 fit i * 5 + j; the loop shows teardown keeps this
    // mapping.
    ASSERT_EQ(f.game.board().MapCells(1, 0), 5);
    // Each run adds one removal, and the second run starts with no board, so the teardown must
    // cope with running twice.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        GameAccess::ResetGame(f.game);
        EXPECT_EQ(f.shell.removals, run);
        EXPECT_FALSE(f.game.bGameStarted());
        const BoardModel& board = f.game.board();
        EXPECT_FALSE(board.exists());
        EXPECT_EQ(board.n(), 0);
        EXPECT_EQ(board.side(), 0);
        EXPECT_EQ(board.cellCount(), 0);
        EXPECT_TRUE(f.values(Map::Play).empty());
        EXPECT_FALSE(board.matchesGoal());
        EXPECT_EQ(board.MapCells(1, 0), 5);
        EXPECT_EQ(board.MapCells(4, 4), 24);
    }
    // Across both runs the shell records nothing but one removeBoards per teardown.
    EXPECT_EQ(f.shell.calls, (std::vector<std::string>{"removeBoards", "removeBoards"}));
}

} // namespace

/*
 * Drives clicks and hovers on the solved level-4 board and checks each click's effect. It looks at
 * the play board, the selection, the step counter and the calls the shell recorded. A table of
 * cases replays setup clicks, can clear the selection, forgets what the shell recorded, then plays
 * one click. Two further tests cover a long run of alternating steps and where hover puts the
 * highlight.
 */
#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <array>

using namespace glintrow;
using namespace glintrow::test;

namespace {

using Board3x3 = std::vector<int>; // values of cells 0 to 8

// The solved 3 x 3 board, value v on cells 3v to 3v + 2; any even number of back-and-forth steps
// returns to it.
const Board3x3 kStripes{0, 0, 0, 1, 1, 1, 2, 2, 2};

// Level 4: 3 x 3 and value 1 moves, so the pieces that move start on cells 3, 4 and 5.
struct ClickCase {
    const char* situation;
    std::vector<int> clicksBefore; // played first, unrecorded
    bool nothingSelected;
    int click;
    Board3x3 boardAfter;
    std::optional<int> selectedAfter;
    // Counts all steps so far, including those made by clicksBefore; this is why the repeated-step
    // case expects 2.
    int iSteps;
    int updates;
    std::optional<int> highlighted;
    std::string label1; // "" when the click does not set it
};

// Trace of the step case: clicking 4 selects the centre piece. Cell 0 is diagonal to it and holds
// value 0, so the two swap to {1, 0, 0, 1, 0, 1, 2, 2, 2}. The selection follows to 0, the counter
// reads 1 and no cell is highlighted.
const ClickCase kClickCases[] = {
    {"selected piece clicked again", {4}, false, 4, kStripes, 4, 0, 1, 4, ""},
    {"another moving piece clicked", {4}, false, 3, kStripes, 3, 0, 1, 3, ""},
    {"a moving piece diagonal to the selected one is selected, not swapped",
     {5, 1, 3},
     false,
     1,
     {0, 1, 0, 1, 1, 0, 2, 2, 2},
     1,
     1,
     1,
     1,
     ""},
    {"reachable other value: step", {4}, false, 0, {1, 0, 0, 1, 0, 1, 2, 2, 2}, 0, 1, 1, {}, "1"},
    {"the moved piece steps again without a selecting click", {4, 0}, false, 4, kStripes, 4, 2, 1, {}, "2"},
    {"unreachable other value: nothing moves", {4}, false, 1, kStripes, 4, 0, 1, {}, ""},
    {"nothing selected, moving value: selected", {}, true, 5, kStripes, 5, 0, 1, 5, ""},
    {"nothing selected, other value: nothing happens", {}, true, 0, kStripes, {}, 0, 0, {}, ""},
};

TEST(PlayerMove, clickEffects)
{
    for (const ClickCase& row : kClickCases) {
        SCOPED_TRACE(row.situation);
        GameFixture f;
        f.buildSolved(4);
        for (int c : row.clicksBefore)
            f.game.playerCellClicked(c);
        // Runs after the setup clicks, so the recorded click sees an empty selection whatever
        // those clicks left.
        if (row.nothingSelected)
            GameAccess::clearSelection(f.game);
        // Clearing the recorded calls, captions and timers makes every expectation below reflect
        // only the one recorded click.
        f.shell.forgetCalls();
        f.shell.captions.clear();
        f.shell.timers.clear();

        f.game.playerCellClicked(row.click);

        EXPECT_EQ(f.values(Map::Play), row.boardAfter);
        EXPECT_EQ(f.game.bObjSelected(), row.selectedAfter.has_value());
        if (row.selectedAfter) {
            EXPECT_EQ(f.game.iSelect1(), *row.selectedAfter);
        }
        EXPECT_EQ(f.game.iSteps(), row.iSteps);
        EXPECT_EQ(f.shell.updates, row.updates);
        EXPECT_EQ(f.shell.highlighted, row.highlighted);
        EXPECT_EQ(f.shell.caption(GameLabel::Label1), row.label1);
        EXPECT_TRUE(f.shell.enabled(GameTimer::Timer3)); // the 3 x 3 win check ran
        EXPECT_EQ(f.shell.removals, 0);
    }
}

TEST(PlayerMove, theCounterShowsEveryStepUpTo150)
{
    GameFixture f;
    f.buildSolved(4);
    f.game.playerCellClicked(4);
    // Odd steps move the piece from 4 to 0 and even steps move it back. After 150 steps, an even
    // count, the board is on the stripes again.
    for (int step = 1; step <= 150; ++step)
        f.game.playerCellClicked(step % 2 == 1 ? 0 : 4);
    EXPECT_EQ(f.game.iSteps(), 150);
    EXPECT_EQ(f.shell.caption(GameLabel::Label1), "150");
    EXPECT_EQ(f.values(Map::Play), kStripes);
}

TEST(PlayerMove, hoverPutsTheHighlightBackOnTheSelectedPieceOnly)
{
    GameFixture f;
    f.buildSolved(4);
    f.game.playerCellClicked(4);
    f.game.playerCellClicked(0); // step: the piece is selected at 0, shown plain
    f.shell.forgetCalls();
    // The selection followed the step to cell 0, so hover highlights cell 0.
    f.game.playerBoardHovered();
    EXPECT_EQ(f.shell.highlighted, 0);

    GameAccess::clearSelection(f.game);
    f.shell.forgetCalls();
    // With no selection, hover records no shell call at all.
    f.game.playerBoardHovered();
    EXPECT_TRUE(f.shell.calls.empty());
}

} // namespace

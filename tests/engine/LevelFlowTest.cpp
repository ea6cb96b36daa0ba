#include "LevelTable.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

using namespace glintrow;
using namespace glintrow::test;

namespace {

TEST(WinCheck, solvingA4x4To6x6LevelActsWithinTheClick)
{
    for (int level : {11, 31, 61}) {
        SCOPED_TRACE(level);
        GameFixture f;
        f.buildSolved(level);
        f.shell.timers.clear();
        f.clickFirstMovingPiece();
        EXPECT_TRUE(f.game.bLevelUp());
        EXPECT_EQ(f.shell.removals, 1);
        EXPECT_FALSE(f.game.board().exists());
        EXPECT_FALSE(f.game.bGameStarted());
        EXPECT_TRUE(f.shell.congratulations);
        EXPECT_TRUE(f.shell.enabled(GameTimer::Timer2));
        EXPECT_EQ(f.shell.timers.count(GameTimer::Timer3), 0u);
    }
}

TEST(WinCheck, anUnsolvedLargerBoardStaysInPlay)
{
    for (int level : {11, 31, 61}) {
        SCOPED_TRACE(level);
        GameFixture f;
        f.advanceTo(level);
        f.game.Timer4Tick();
        f.shell.forgetCalls();
        f.shell.timers.clear();
        f.clickFirstMovingPiece();
        EXPECT_FALSE(f.game.bLevelUp());
        EXPECT_EQ(f.shell.removals, 0);
        EXPECT_FALSE(f.shell.congratulations);
        EXPECT_TRUE(f.shell.timers.empty());
    }
}

// On 3 x 3 every win check enables Timer3; its ticks act only once the level is solved, and the
// solved boards stay in play until then.
TEST(WinCheck, a3x3LevelIsActedOnByTheNextTimer3Tick)
{
    GameFixture f;
    f.buildSolved(4);                           // value 1 moves
    GameAccess::CalcPosibleSteps(f.game, 4, 0); // away from the goal, without a win check
    f.game.playerCellClicked(0);                // selects the moved piece: not solved
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer3));
    f.game.Timer3Tick();
    EXPECT_TRUE(f.game.board().exists());
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer3));

    f.game.playerCellClicked(4); // and back: solved
    EXPECT_TRUE(f.game.bLevelUp());
    EXPECT_TRUE(f.game.board().exists());
    f.game.playerCellClicked(0); // still playable before the tick; the level stays solved
    EXPECT_EQ(f.game.iSteps(), 3);
    EXPECT_EQ(f.shell.removals, 0);

    f.game.Timer3Tick();
    EXPECT_EQ(f.shell.removals, 1);
    EXPECT_FALSE(f.game.board().exists());
    EXPECT_TRUE(f.shell.congratulations);
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer2));
    EXPECT_FALSE(f.shell.enabled(GameTimer::Timer3));
}

TEST(LevelFlow, newGameShowsTheBannerOfLevel1AndStartsTimer4)
{
    GameFixture f;
    f.game.newGameCommand();
    EXPECT_EQ(f.game.iLevel(), 1);
    EXPECT_EQ(f.shell.caption(GameLabel::Label2), "1");
    EXPECT_EQ(f.shell.caption(GameLabel::Label3), "1");
    EXPECT_TRUE(f.shell.banner);
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer4));
    EXPECT_EQ(f.shell.removals, 0); // nothing to tear down before the first game
    EXPECT_FALSE(f.game.board().exists());
}

// Plays every level through the timers, solving each, and wraps from 100 to 1.
TEST(LevelFlow, runsThroughAllLevelsAndBackToLevel1)
{
    GameFixture f;
    f.game.newGameCommand();
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(f.game.iLevel(), level);
        EXPECT_EQ(f.shell.caption(GameLabel::Label2), std::to_string(level));
        EXPECT_EQ(f.shell.caption(GameLabel::Label3), std::to_string(level));
        EXPECT_FALSE(f.shell.congratulations);
        EXPECT_TRUE(f.game.bGameStarted());
        ASSERT_TRUE(f.shell.enabled(GameTimer::Timer4));

        f.game.Timer4Tick();
        EXPECT_FALSE(f.shell.enabled(GameTimer::Timer4));
        const LevelRow row = levelRow(level);
        EXPECT_EQ(f.game.board().side(), row.iMapMode + 2);
        EXPECT_EQ(f.game.iterations(), row.iterations);
        EXPECT_EQ(f.game.iSteper(), row.iSteper);

        GameAccess::LoadObjects(f.game);
        f.clickFirstMovingPiece();
        if (f.game.iMapMode() == 1)
            f.game.Timer3Tick();
        ASSERT_TRUE(f.shell.congratulations);
        ASSERT_TRUE(f.shell.enabled(GameTimer::Timer2));
        f.game.Timer2Tick();
        EXPECT_FALSE(f.shell.enabled(GameTimer::Timer2));
    }
    EXPECT_EQ(f.game.iLevel(), 1);
    EXPECT_EQ(f.shell.caption(GameLabel::Label2), "1");
    EXPECT_EQ(f.shell.caption(GameLabel::Label3), "1");
    EXPECT_EQ(f.game.iMapMode(), 1);
}

// The tests' and the monkey's way to a level: New Game, but on at that level.
TEST(LevelFlow, startingAtALevelInMidGameShowsItsBannerThenItsBoards)
{
    GameFixture f;
    f.buildSolved(4);
    f.game.startAtLevel(37);
    EXPECT_EQ(f.shell.removals, 1);
    EXPECT_FALSE(f.game.board().exists());
    EXPECT_EQ(f.shell.caption(GameLabel::Label2), "37");
    EXPECT_EQ(f.shell.caption(GameLabel::Label3), "37");
    EXPECT_TRUE(f.shell.banner);
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer4));
    f.game.Timer4Tick();
    const LevelRow row = levelRow(37);
    EXPECT_EQ(f.game.iLevel(), 37);
    EXPECT_EQ(f.game.board().side(), row.iMapMode + 2);
    EXPECT_EQ(f.game.iterations(), row.iterations);
    EXPECT_EQ(f.game.iSteper(), row.iSteper);
    EXPECT_EQ(f.game.iSteps(), 0);
}

TEST(LevelFlow, openingAMenuHidesTheCongratulationButTheAdvanceStillComes)
{
    GameFixture f;
    f.buildSolved(11);
    f.clickFirstMovingPiece();
    ASSERT_TRUE(f.shell.congratulations);
    f.game.menuOpened();
    EXPECT_FALSE(f.shell.congratulations);
    EXPECT_TRUE(f.shell.enabled(GameTimer::Timer2));
    f.game.Timer2Tick();
    EXPECT_EQ(f.game.iLevel(), 12);
}

// New Game must lead to level 1 with one set of boards even when a tick of the finished level is
// still pending. The window fires a timer only while it is enabled; so does this helper.
void fireIfEnabled(GameFixture& f, GameTimer timer)
{
    if (!f.shell.enabled(timer))
        return;
    switch (timer) {
    case GameTimer::Timer2:
        f.game.Timer2Tick();
        break;
    case GameTimer::Timer3:
        f.game.Timer3Tick();
        break;
    case GameTimer::Timer4:
        f.game.Timer4Tick();
        break;
    }
}

void expectLevel1BoardsAfterThePendingTicks(GameFixture& f)
{
    EXPECT_FALSE(f.shell.enabled(GameTimer::Timer2));
    EXPECT_FALSE(f.shell.enabled(GameTimer::Timer3));
    EXPECT_EQ(f.shell.caption(GameLabel::Label3), "1");
    const int removals = f.shell.removals;
    fireIfEnabled(f, GameTimer::Timer3);
    fireIfEnabled(f, GameTimer::Timer2);
    fireIfEnabled(f, GameTimer::Timer4);
    EXPECT_EQ(f.game.iLevel(), 1);
    EXPECT_EQ(f.shell.caption(GameLabel::Label2), "1");
    EXPECT_TRUE(f.game.board().exists());
    EXPECT_EQ(f.game.board().side(), 3);
    EXPECT_EQ(f.shell.removals, removals);
    EXPECT_FALSE(f.shell.congratulations);
}

TEST(NewGame, duringTheCongratulationStartsLevel1)
{
    GameFixture f;
    f.buildSolved(11);
    f.clickFirstMovingPiece();
    ASSERT_TRUE(f.shell.enabled(GameTimer::Timer2));
    f.game.newGameCommand();
    expectLevel1BoardsAfterThePendingTicks(f);
}

TEST(NewGame, rightAfterSolvingA3x3LevelStartsLevel1)
{
    GameFixture f;
    f.buildSolved(1);
    f.clickFirstMovingPiece();
    ASSERT_TRUE(f.game.bLevelUp());
    ASSERT_TRUE(f.shell.enabled(GameTimer::Timer3));
    f.game.newGameCommand();
    EXPECT_EQ(f.shell.removals, 1); // the solved boards go at once
    expectLevel1BoardsAfterThePendingTicks(f);
}

} // namespace

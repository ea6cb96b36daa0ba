// Events the window never sends in the state where they would arrive, sent anyway. The game
// ignores each one itself, in every build: nothing changes and the window is asked for nothing.
#include "TestDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// Everything an event could change, as one line, so a difference reads at a glance.
std::string observableState(const GameFixture& f)
{
    const Game& game = f.game;
    std::ostringstream out;
    out << "level " << game.iLevel() << ", started " << game.bGameStarted() << ", solved " << game.bLevelUp()
        << ", steps " << game.iSteps() << ", selected " << (game.bObjSelected() ? game.iSelect1() : -1)
        << ", cells " << game.board().cellCount() << ", play";
    for (int v : f.values(Map::Play))
        out << ' ' << v;
    out << ", timers";
    for (GameTimer timer : {GameTimer::Timer2, GameTimer::Timer3, GameTimer::Timer4})
        out << ' ' << f.shell.enabled(timer);
    out << ", congratulation " << f.shell.congratulations << ", captions "
        << f.shell.caption(GameLabel::Label1) << " / " << f.shell.caption(GameLabel::Label2) << " / "
        << f.shell.caption(GameLabel::Label3);
    return out.str();
}

// The moments of the level flow, on a 4 x 4 level (which acts on a solved board at once).
void beforeAnyGame(GameFixture&) {}
void bannerUp(GameFixture& f)
{
    f.advanceTo(11);
}
void playing(GameFixture& f)
{
    f.advanceTo(11);
    f.game.Timer4Tick();
}
void congratulationUp(GameFixture& f)
{
    f.buildSolved(11);
    f.clickFirstMovingPiece();
}

struct StrayEvent {
    const char* situation;
    void (*reach)(GameFixture&);
    std::function<void(Game&)> event;
};

const StrayEvent kStrayEvents[] = {
    {"Timer4 tick before any game", beforeAnyGame,
     [](Game& g) {
         g.Timer4Tick();
     }},
    {"Timer4 tick once the boards stand", playing,
     [](Game& g) {
         g.Timer4Tick();
     }},
    {"Timer2 tick during the banner", bannerUp,
     [](Game& g) {
         g.Timer2Tick();
     }},
    {"Timer2 tick in play", playing,
     [](Game& g) {
         g.Timer2Tick();
     }},
    {"Timer3 tick during a larger level's congratulation", congratulationUp,
     [](Game& g) {
         g.Timer3Tick();
     }},
    {"click before any game", beforeAnyGame,
     [](Game& g) {
         g.playerCellClicked(0);
     }},
    {"click during the banner", bannerUp,
     [](Game& g) {
         g.playerCellClicked(0);
     }},
    {"click during the congratulation", congratulationUp,
     [](Game& g) {
         g.playerCellClicked(0);
     }},
    {"click past the last cell", playing,
     [](Game& g) {
         g.playerCellClicked(16);
     }},
    {"click before the first cell", playing,
     [](Game& g) {
         g.playerCellClicked(-1);
     }},
    {"hover during the congratulation", congratulationUp,
     [](Game& g) {
         g.playerBoardHovered();
     }},
};

TEST(StrayEvents, changeNothingAndAskNothingOfTheWindow)
{
    for (const StrayEvent& row : kStrayEvents) {
        SCOPED_TRACE(row.situation);
        GameFixture f;
        row.reach(f);
        f.shell.forgetCalls();
        const std::string before = observableState(f);
        const int draws = f.random.draws;

        row.event(f.game);

        EXPECT_EQ(observableState(f), before);
        EXPECT_TRUE(f.shell.calls.empty());
        EXPECT_EQ(f.shell.removals, 0);
        EXPECT_EQ(f.random.draws, draws);
    }
}

} // namespace

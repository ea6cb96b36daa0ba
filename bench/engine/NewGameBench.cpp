#include "ClockMixedRandom.h"
#include "Game.h"
#include "GameAccess.h"
#include "GameShell.h"
#include "LevelTable.h"

#include <benchmark/benchmark.h>

using namespace glintrow;

namespace {

// Measures the engine alone: the window's work for each request is not part of it.
class SilentShell : public GameShell {
public:
    void showSeparator(int) override {}
    void placeCell(int, int, int, int) override {}
    void removeBoards() override {}
    void Update(const BoardModel& board) override { benchmark::DoNotOptimize(&board); }
    void showHighlighted(int, int) override {}
    void setCaption(GameLabel, int) override {}
    void setCongratulationsVisible(bool) override {}
    void showBanner() override {}
    void setTimerEnabled(GameTimer, bool) override {}
    void repaintNow() override {}
};

// Level 100: a 6 x 6 board scrambled by 1000 random steps, each asking for a repaint.
void BM_NewGameLevel100(benchmark::State& state)
{
    SilentShell shell;
    ClockMixedRandom random;
    Game game(shell, random);
    game.startAtLevel(kLevelCount);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
        test::GameAccess::NewGame(game);
        benchmark::DoNotOptimize(game.board().playValue(0));
        state.PauseTiming();
        game.startAtLevel(kLevelCount); // takes the boards down for the next round
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewGameLevel100)->Unit(benchmark::kMicrosecond);

} // namespace

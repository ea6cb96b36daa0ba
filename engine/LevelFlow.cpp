#include "Game.h"

#include "GameShell.h"
#include "LevelTable.h"

#include <cassert>
#include <cstddef>

namespace glintrow {

void Game::CompareMaps()
{
    assert(iMapMode_ >= 1 && iMapMode_ <= 4 && board_.exists());
    if (board_.matchesGoal())
        bLevelUp_ = true;
    if (iMapMode_ == 1) {
        // A solved 3 x 3 board stays on screen until Timer3's tick; enabling a running timer keeps
        // its phase, so that tick comes at most one interval after the solving click.
        enableTimer(GameTimer::Timer3, true);
    } else if (bLevelUp_) {
        showLevelSolved();
    }
}

void Game::showLevelSolved()
{
    ResetGame();
    shell_.setCongratulationsVisible(true);
    enableTimer(GameTimer::Timer2, true);
}

void Game::SetNextLevel()
{
    if (iLevel_ == kLevelCount)
        iLevel_ = 0;
    ++iLevel_;
    shell_.setCaption(GameLabel::Label2, iLevel_);
    const LevelRow row = levelRow(iLevel_);
    iMapMode_ = row.iMapMode;
    iterations_ = row.iterations;
    iSteper_ = row.iSteper;
    shell_.setCongratulationsVisible(false);
    bGameStarted_ = true;
    shell_.setCaption(GameLabel::Label3, iLevel_);
    shell_.showBanner();
    enableTimer(GameTimer::Timer4, true);
}

void Game::newGameCommand()
{
    startAtLevel(1);
}

void Game::startAtLevel(int level)
{
    assert(level >= 1 && level <= kLevelCount);
    // A pending advance or solved-level tick would otherwise act on the new game and skip its
    // first level (or build two sets of boards): the game always starts afresh.
    enableTimer(GameTimer::Timer2, false);
    enableTimer(GameTimer::Timer3, false);
    shell_.setCongratulationsVisible(false);
    if (bGameStarted_)
        ResetGame();
    bGameStarted_ = true;
    iLevel_ = level - 1;
    SetNextLevel();
}

void Game::menuOpened()
{
    shell_.setCongratulationsVisible(false);
}

void Game::enableTimer(GameTimer timer, bool enabled)
{
    timerEnabled_[static_cast<std::size_t>(timer)] = enabled;
    shell_.setTimerEnabled(timer, enabled);
}

// A tick of a timer the game has not enabled is ignored: mid-play a Timer2 tick would skip a level,
// and a second Timer4 tick would build a second set of boards.
bool Game::timerEnabled(GameTimer timer) const
{
    return timerEnabled_[static_cast<std::size_t>(timer)];
}

void Game::Timer2Tick()
{
    if (!timerEnabled(GameTimer::Timer2))
        return;
    SetNextLevel();
    enableTimer(GameTimer::Timer2, false);
}

void Game::Timer3Tick()
{
    if (!timerEnabled(GameTimer::Timer3) || !bLevelUp_)
        return;
    showLevelSolved();
    enableTimer(GameTimer::Timer3, false);
}

void Game::Timer4Tick()
{
    if (!timerEnabled(GameTimer::Timer4))
        return;
    NewGame();
    enableTimer(GameTimer::Timer4, false);
}

} // namespace glintrow

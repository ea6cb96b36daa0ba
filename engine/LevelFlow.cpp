#include "Game.h"

#include "GameShell.h"
#include "LevelTable.h"

#include <cassert>
#include <string>

namespace glintrow {

void Game::CompareMaps()
{
    assert(iMapMode_ >= 1 && iMapMode_ <= 4 && board_.exists());
    if (board_.matchesGoal())
        bLevelUp_ = true;
    if (iMapMode_ == 1) {
        // A solved 3 x 3 board stays on screen until Timer3's tick; enabling a running timer keeps
        // its phase, so that tick comes at most 800 ms after the solving click.
        shell_.setTimerEnabled(GameTimer::Timer3, true);
    } else if (bLevelUp_) {
        showLevelSolved();
    }
}

void Game::showLevelSolved()
{
    ResetGame();
    shell_.setCongratulationsVisible(true);
    shell_.setTimerEnabled(GameTimer::Timer2, true);
}

void Game::SetNextLevel()
{
    if (iLevel_ == kLevelCount)
        iLevel_ = 0;
    ++iLevel_;
    shell_.setCaption(GameLabel::Label2, std::to_string(iLevel_));
    const LevelRow row = levelRow(iLevel_);
    iMapMode_ = row.iMapMode;
    rule_ = row.rule;
    iterations_ = row.iterations;
    iSteper_ = row.iSteper;
    shell_.setCongratulationsVisible(false);
    bGameStarted_ = true;
    shell_.setCaption(GameLabel::Label3, "Level " + std::to_string(iLevel_) + "...");
    shell_.showBanner();
    shell_.setTimerEnabled(GameTimer::Timer4, true);
}

void Game::newGameCommand()
{
    // A pending advance or solved-level tick would otherwise act on the new game and skip
    // level 1 (or build two sets of boards): New Game always starts afresh at level 1.
    shell_.setTimerEnabled(GameTimer::Timer2, false);
    shell_.setTimerEnabled(GameTimer::Timer3, false);
    shell_.setCongratulationsVisible(false);
    if (bGameStarted_)
        ResetGame();
    bGameStarted_ = true;
    iLevel_ = 0;
    SetNextLevel();
}

void Game::menuOpened()
{
    shell_.setCongratulationsVisible(false);
}

void Game::Timer2Tick()
{
    SetNextLevel();
    shell_.setTimerEnabled(GameTimer::Timer2, false);
}

void Game::Timer3Tick()
{
    if (!bLevelUp_)
        return;
    showLevelSolved();
    shell_.setTimerEnabled(GameTimer::Timer3, false);
}

void Game::Timer4Tick()
{
    NewGame();
    shell_.setTimerEnabled(GameTimer::Timer4, false);
}

} // namespace glintrow

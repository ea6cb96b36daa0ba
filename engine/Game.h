#pragma once

#include "BoardModel.h"
#include "GameShell.h"

#include <array>
#include <vector>

namespace glintrow {

class RandomSource;
namespace test {
class GameAccess;
}

// The whole game: board model, moves, scramble, win check and level flow. The window forwards its
// commands, clicks and timer ticks here and shows what the game asks of it through GameShell.
class Game {
public:
    Game(GameShell& shell, RandomSource& random);

    // Events the window forwards: the click is in PlayerMove.cpp, the hover in Game.cpp, the rest
    // in LevelFlow.cpp.
    void newGameCommand();         // "New Game"
    void menuOpened();             // the Game or Help menu was opened
    void playerCellClicked(int c); // a click on cell c of the player's board
    void playerBoardHovered();     // the pointer moved over any cell of the player's board
    void Timer2Tick();
    void Timer3Tick();
    void Timer4Tick();

    // New Game, but on at `level` (1 to 100) instead of level 1: its banner is up and Timer4's tick
    // builds its boards. New Game itself is startAtLevel(1). In LevelFlow.cpp.
    void startAtLevel(int level);

    // State, read by the window and the tests.
    const BoardModel& board() const { return board_; }
    int iLevel() const { return iLevel_; }
    int iMapMode() const { return iMapMode_; }
    int iterations() const { return iterations_; }
    int iSteper() const { return iSteper_; }
    int iSteps() const { return iSteps_; }
    int iSelect1() const { return iSelect1_; }
    bool bObjSelected() const { return bObjSelected_; }
    bool bGameStarted() const { return bGameStarted_; }
    bool bLevelUp() const { return bLevelUp_; }

private:
    // Tests drive single procedures, and reach states the events pass through only inside one,
    // through tests/support/GameAccess.h alone.
    friend class test::GameAccess;

    // The procedures, by the file that holds them.
    // Game.cpp: setting a level's boards up and taking them down, and the selection.
    void NewGame();
    void placeCells();
    void selectStartingPiece();
    void selectPiece(int c);
    void LoadObjects();
    void ResetGame();
    // PlayerMove.cpp: the player's step (playerCellClicked is there too).
    std::vector<int> BuildStepList(int c) const;
    void CalcPosibleSteps(int from, int to);
    void makeStep(int from, int to);
    // Scramble.cpp: the random steps that mix a level.
    void PossibleSteps(int IZ);
    void SetLevel(int count);
    int drawStepperCell();
    // LevelFlow.cpp: the win check and the way from level to level (with the commands and ticks).
    void CompareMaps();
    void showLevelSolved();
    void SetNextLevel();
    void enableTimer(GameTimer timer, bool enabled);
    bool timerEnabled(GameTimer timer) const;

    GameShell& shell_;
    RandomSource& random_;
    BoardModel board_;
    int iLevel_ = 0;
    int iMapMode_ = 0;
    int iterations_ = 0;
    int iSteper_ = 0;
    int iSteps_ = 0;
    int iSelect1_ = 0;
    bool bObjSelected_ = false;
    bool bGameStarted_ = false;
    bool bLevelUp_ = false;
    std::array<bool, 3> timerEnabled_{}; // as last asked of the window, by GameTimer
};

} // namespace glintrow

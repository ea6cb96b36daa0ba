#pragma once

#include "BoardModel.h"
#include "GameShell.h"

#include <array>
#include <vector>

namespace glintrow {

class RandomSource;

// The whole game: board model, moves, scramble, win check and level flow. The window forwards its
// commands, clicks and timer ticks here and shows what the game asks of it through GameShell.
class Game {
public:
    Game(GameShell& shell, RandomSource& random);

    // Events the window forwards.
    void newGameCommand();         // "New Game"
    void menuOpened();             // the Game or Help menu was opened
    void playerCellClicked(int c); // a click on cell c of the player's board
    void playerBoardHovered();     // the pointer moved over any cell of the player's board
    void Timer2Tick();
    void Timer3Tick();
    void Timer4Tick();

    // The procedures, public so tests can drive each one alone.
    void NewGame();
    void LoadObjects();
    void ResetGame();
    std::vector<int> BuildStepList(int c) const;
    void PossibleSteps(int IZ);
    void SetLevel(int count);
    void CalcPosibleSteps(int from, int to);
    void CompareMaps();
    void SetNextLevel();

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

    // Test hook: the "nothing selected" state, which play only passes through inside a click.
    void clearSelectionForTest() { bObjSelected_ = false; }

private:
    void placeCells();
    void selectStartingPiece();
    int drawStepperCell();
    void makeStep(int from, int to);
    void showLevelSolved();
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

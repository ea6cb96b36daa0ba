#include "Game.h"

#include "GameShell.h"

#include <cassert>

namespace glintrow {

Game::Game(GameShell& shell, RandomSource& random) : shell_(shell), random_(random) {}

void Game::NewGame()
{
    shell_.repaintNow();
    if (!bGameStarted_)
        return;
    assert(iMapMode_ >= 1 && iMapMode_ <= 4);
    assert(!board_.exists()); // the flow tears the last boards down first
    board_.dimension(iMapMode_ + 1);
    iSteps_ = 0;
    bLevelUp_ = false;
    bObjSelected_ = false;
    placeCells();
    shell_.repaintNow();
    LoadObjects();
    SetLevel(iterations_);
    shell_.Update(board_);
    selectStartingPiece();
}

void Game::placeCells()
{
    const int cellsPerSide = board_.side();
    shell_.showSeparator(cellsPerSide);
    for (int i = 0; i <= board_.n(); ++i) {
        for (int j = 0; j <= board_.n(); ++j) {
            shell_.placeCell(board_.MapCells(i, j), i, j, cellsPerSide);
        }
    }
}

// The first piece of the moving value in cell-number order, as the scramble left the board.
void Game::selectStartingPiece()
{
    for (int c = 0; c < board_.cellCount(); ++c) {
        if (board_.playValue(c) == iSteper_) {
            selectPiece(c);
            return;
        }
    }
    assert(false && "every value occupies n + 1 cells");
}

// Cell c holds a piece of the moving value: it becomes the selected one, shown with its X.
void Game::selectPiece(int c)
{
    iSelect1_ = c;
    bObjSelected_ = true;
    shell_.showHighlighted(c, iSteper_);
}

void Game::LoadObjects()
{
    assert(board_.exists());
    board_.loadStripes();
}

void Game::ResetGame()
{
    shell_.removeBoards();
    board_.clear();
    bGameStarted_ = false;
}

void Game::playerBoardHovered()
{
    if (board_.exists() && bObjSelected_)
        shell_.showHighlighted(iSelect1_, board_.playValue(iSelect1_));
}

} // namespace glintrow

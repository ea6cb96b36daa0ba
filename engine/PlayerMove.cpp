#include "Game.h"

#include "GameShell.h"
#include "MoveRule.h"

#include <algorithm>

namespace glintrow {

std::vector<int> Game::BuildStepList(int c) const
{
    const ReachableCells list = diagonalSteps(board_.side(), c);
    return {list.begin(), list.end()};
}

void Game::playerCellClicked(int c)
{
    // The window sends clicks only from the cells of a board; any other is ignored here too, since
    // without a board there is no map to read.
    if (!board_.exists() || c < 0 || c >= board_.cellCount())
        return;
    // A piece of the moving value is never a destination: a click on it selects it.
    if (board_.playValue(c) == iSteper_)
        selectPiece(c);
    if (bObjSelected_)
        CalcPosibleSteps(iSelect1_, c);
    // A step just carried the selected piece onto c: it stays selected there, shown plain until
    // the pointer next moves over the board.
    if (!bObjSelected_ && board_.playValue(c) == iSteper_) {
        bObjSelected_ = true;
        iSelect1_ = c;
    }
    CompareMaps();
}

void Game::CalcPosibleSteps(int from, int to)
{
    const std::vector<int> StepList = BuildStepList(from);
    if (std::find(StepList.begin(), StepList.end(), to) != StepList.end())
        makeStep(from, to);
    // Repainted either way, which also takes the highlight off the selected piece.
    shell_.Update(board_);
}

void Game::makeStep(int from, int to)
{
    board_.exchange(from, to);
    ++iSteps_;
    shell_.setCaption(GameLabel::Label1, iSteps_);
    bObjSelected_ = false;
}

} // namespace glintrow

#include "Game.h"

#include "GameShell.h"
#include "MoveRule.h"
#include "RandomIndex.h"
#include "RandomSource.h"

#include <array>
#include <cassert>

namespace glintrow {

// One random step of the piece on cell IZ. Draws without re-seeding: the scramble re-seeded just before.
void Game::PossibleSteps(int IZ)
{
    const ReachableCells list = diagonalSteps(board_.side(), IZ);
    const int index = randomIndex(list.size - 1, random_.draw());
    board_.exchange(IZ, list.cells[index]);
    shell_.Update(board_);
}

void Game::SetLevel(int count)
{
    // With no step the board would stay solved and the passes would never end.
    assert(count >= 1 && board_.exists());
    do {
        for (int step = 0; step < count; ++step)
            PossibleSteps(drawStepperCell());
        // Only a whole pass is checked: the board may pass through the goal on the way.
    } while (board_.matchesGoal());
    shell_.setCaption(GameLabel::Label1, iSteps_);
}

// One of the n + 1 cells holding iSteper; the first and last get half the weight of the others.
int Game::drawStepperCell()
{
    // StepperList: the cells of the moving value in ascending order. Every value fills n + 1
    // cells, and a board has at most six a side.
    std::array<int, 6> StepperList{};
    int found = 0;
    for (int c = 0; c < board_.cellCount(); ++c) {
        if (board_.playValue(c) == iSteper_)
            StepperList[found++] = c;
    }
    assert(found == board_.side());
    random_.reseedFromClock();
    return StepperList[randomIndex(board_.n(), random_.draw())];
}

} // namespace glintrow

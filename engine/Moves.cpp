#include "Game.h"

#include "GameShell.h"
#include "MoveRule.h"
#include "RandomSource.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <string>

namespace glintrow {

std::vector<int> Game::BuildStepList(int c) const
{
    assert(rule_ == 1); // the diagonal rule is the only one the level table uses
    const ReachableCells list = diagonalSteps(board_.side(), c);
    return {list.begin(), list.end()};
}

// One random step of the piece on cell IZ. Draws without re-seeding: the scramble re-seeded just before.
void Game::PossibleSteps(int IZ)
{
    assert(rule_ == 1);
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
    shell_.setCaption(GameLabel::Label1, std::to_string(iSteps_));
}

// One of the n + 1 cells holding iSteper; the first and last get half the weight of the others.
int Game::drawStepperCell()
{
    // StepperList as a bit set, bit c for cell c: same cells in the same ascending order, built
    // without a branch on where the pieces happen to stand (this runs for every scramble step).
    std::uint64_t StepperList = 0;
    for (int c = 0; c < board_.cellCount(); ++c)
        StepperList |= std::uint64_t{board_.playValue(c) == iSteper_} << c;
    assert(std::popcount(StepperList) == board_.side());
    random_.reseedFromClock();
    for (int index = randomIndex(board_.n(), random_.draw()); index > 0; --index)
        StepperList &= StepperList - 1; // drops the lowest entry
    return std::countr_zero(StepperList);
}

} // namespace glintrow

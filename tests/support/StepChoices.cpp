#include "StepChoices.h"

#include "Game.h"

namespace glintrow::test {

std::pair<int, int> harmlessStep(const Game& game)
{
    const BoardModel& board = game.board();
    for (int from = 0; from < board.cellCount(); ++from) {
        if (board.playValue(from) != game.iSteper())
            continue;
        for (int to : game.BuildStepList(from)) {
            BoardModel after = board;
            after.exchange(from, to);
            if (board.playValue(to) != game.iSteper() && !after.matchesGoal())
                return {from, to};
        }
    }
    return {-1, -1};
}

} // namespace glintrow::test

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

std::pair<int, int> stepThatSolves(const Game& game)
{
    const BoardModel& board = game.board();
    int moved = -1;
    int displaced = -1;
    int differing = 0;
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.playValue(c) == board.goalValue(c))
            continue;
        ++differing;
        (board.playValue(c) == game.iSteper() ? moved : displaced) = c;
    }
    if (differing != 2 || moved < 0 || displaced < 0)
        return {-1, -1};
    return {moved, displaced};
}

} // namespace glintrow::test

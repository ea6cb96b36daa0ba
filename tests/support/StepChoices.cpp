/*
 * Picks steps for tests from the game's current board: a step that leaves it unsolved, the single
 * step that solves it, and the cells a click cannot reach. Each reads the board through
 * game.board() and the moving value through iSteper().
 */
#include "StepChoices.h"

#include "Game.h"
#include "MoveRule.h"

#include <algorithm>

namespace glintrow::test {

std::optional<Step> harmlessStep(const Game& game)
{
    const BoardModel& board = game.board();
    for (int from = 0; from < board.cellCount(); ++from) {
        if (board.playValue(from) != game.iSteper())
            continue;
        for (const int to : diagonalSteps(board.side(), from)) {
            BoardModel after = board;
            after.exchange(from, to);
            // The target must hold another value, and the board after the exchange must still
            // differ from its goal.
            if (board.playValue(to) != game.iSteper() && !after.matchesGoal())
                return Step{from, to};
        }
    }
    return std::nullopt;
}

std::optional<Step> stepThatSolves(const Game& game)
{
    const BoardModel& board = game.board();
    std::optional<int> moved;
    std::optional<int> displaced;
    int differing = 0;
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.playValue(c) == board.goalValue(c))
            continue;
        ++differing;
        (board.playValue(c) == game.iSteper() ? moved : displaced) = c;
    }
    // Needs exactly two differing cells, one holding the moving value: a moving piece on 4 that
    // belongs on 0 gives Step{4, 0}.
    if (differing != 2 || !moved || !displaced)
        return std::nullopt;
    return Step{*moved, *displaced};
}

std::vector<int> cellsOffTheDiagonal(const Game& game, int from)
{
    const BoardModel& board = game.board();
    const ReachableCells reachable = diagonalSteps(board.side(), from);
    std::vector<int> cells;
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.playValue(c) != game.iSteper() &&
            std::find(reachable.begin(), reachable.end(), c) == reachable.end())
            cells.push_back(c);
    }
    return cells;
}

} // namespace glintrow::test

/*
 * Finds the first step of a shortest way from a play board to its goal by breadth-first search
 * over whole boards. stepsFrom lists every step the moving value's pieces can make on one board;
 * firstStepBack expands boards in queue order, records for each new board the first step taken
 * from play, and returns that step as soon as a new board equals goal.
 */
#include "ShortestWayBack.h"

#include <deque>
#include <map>

namespace glintrow::test {

namespace {
std::vector<Step> stepsFrom(const std::vector<int>& board, int side, int moving)
{
    std::vector<Step> steps;
    for (int c = 0; c < static_cast<int>(board.size()); ++c) {
        if (board[static_cast<std::size_t>(c)] != moving)
            continue;
        const int i = c / side;
        const int j = c % side;
        // The four diagonal neighbours; one off the board or holding the moving value is skipped,
        // so a piece never swaps with its own kind.
        for (const auto& [di, dj] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
            const int ti = i + di;
            const int tj = j + dj;
            const int to = ti * side + tj;
            if (ti >= 0 && ti < side && tj >= 0 && tj < side && board[static_cast<std::size_t>(to)] != moving)
                steps.push_back({c, to});
        }
    }
    return steps;
}
} // namespace

std::optional<Step> firstStepBack(const std::vector<int>& play, const std::vector<int>& goal, int side,
                                  int moving, std::size_t maxStates)
{
    if (play == goal)
        return std::nullopt;
    // Each state remembers the first step taken from `play` on the way to it.
    std::map<std::vector<int>, Step> firstStep;
    std::deque<std::vector<int>> queue{play};
    firstStep.emplace(play, Step{-1, -1});
    // The cap counts boards recorded, not boards expanded; once it is reached the search returns
    // nothing even if a way exists.
    while (!queue.empty() && firstStep.size() < maxStates) {
        const std::vector<int> board = queue.front();
        queue.pop_front();
        for (const Step step : stepsFrom(board, side, moving)) {
            std::vector<int> next = board;
            std::swap(next[static_cast<std::size_t>(step.from)], next[static_cast<std::size_t>(step.to)]);
            if (firstStep.count(next) != 0)
                continue;
            // A child of play takes its own step as the first; a deeper board inherits the first
            // step recorded for its parent.
            const Step first = board == play ? step : firstStep.at(board);
            if (next == goal)
                return first;
            firstStep.emplace(next, first);
            queue.push_back(std::move(next));
        }
    }
    return std::nullopt;
}

} // namespace glintrow::test

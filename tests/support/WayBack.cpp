#include "WayBack.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace glintrow::test {

namespace {

constexpr int kMaxCells = 36;

// The board and which of its cells are done: a done cell holds its goal value and no step may
// touch it again. A step never changes a piece's parity (column plus row), so each parity is a
// puzzle of its own.
class Board {
public:
    Board(std::vector<int> values, int side, int moving)
        : side_(side), moving_(moving), values_(std::move(values))
    {
        for (int c = 0; c < cellCount(); ++c) {
            auto& list = neighbours_[static_cast<std::size_t>(c)];
            const int i = c / side;
            const int j = c % side;
            for (const auto& [di, dj] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
                if (i + di >= 0 && i + di < side && j + dj >= 0 && j + dj < side)
                    list[static_cast<std::size_t>(list[4]++)] = (i + di) * side + j + dj;
            }
        }
    }

    int side() const { return side_; }
    int moving() const { return moving_; }
    int cellCount() const { return side_ * side_; }
    int value(int c) const { return values_[static_cast<std::size_t>(c)]; }
    bool free(int c) const { return !done_[static_cast<std::size_t>(c)]; }
    void setDone(int c) { done_[static_cast<std::size_t>(c)] = true; }
    int parity(int c) const { return (c / side_ + c % side_) % 2; }
    // Up to four diagonal neighbours; element 4 holds how many.
    const std::array<int, 5>& neighbours(int c) const { return neighbours_[static_cast<std::size_t>(c)]; }
    void apply(Step step)
    {
        std::swap(values_[static_cast<std::size_t>(step.from)], values_[static_cast<std::size_t>(step.to)]);
    }
    // The free cells of one parity.
    std::vector<int> freeCells(int parity) const
    {
        std::vector<int> cells;
        for (int c = 0; c < cellCount(); ++c) {
            if (free(c) && this->parity(c) == parity)
                cells.push_back(c);
        }
        return cells;
    }

private:
    int side_;
    int moving_;
    std::vector<int> values_;
    std::array<bool, kMaxCells> done_{};
    std::array<std::array<int, 5>, kMaxCells> neighbours_{};
};

// A breadth-first search over states packed into 64 bits; `expand(state, add)` calls
// add(next, step) for each state one step on. The steps to the first state `done` accepts.
template <typename Expand, typename Done>
std::optional<std::vector<Step>> search(const std::vector<std::uint64_t>& starts, Expand expand, Done done)
{
    struct Came {
        std::uint64_t from;
        Step step;
    };
    std::unordered_map<std::uint64_t, Came> came;
    std::deque<std::uint64_t> queue;
    for (const std::uint64_t start : starts) {
        if (came.emplace(start, Came{start, {-1, -1}}).second)
            queue.push_back(start);
    }
    while (!queue.empty()) {
        const std::uint64_t state = queue.front();
        queue.pop_front();
        if (done(state)) {
            std::vector<Step> steps;
            for (std::uint64_t s = state; came.at(s).step.from >= 0; s = came.at(s).from)
                steps.push_back(came.at(s).step);
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        expand(state, [&](std::uint64_t next, Step step) {
            if (came.emplace(next, Came{state, step}).second)
                queue.push_back(next);
        });
    }
    return std::nullopt;
}

// Brings a piece of `value` to cell `target`. Only that piece and the moving pieces of the target's
// parity matter (at most three of them); the state is where they stand among the 18 cells of that
// parity at most, 5 bits each, so the search keeps its marks in flat arrays reused from call to
// call: this runs for every cell of a board.
std::optional<std::vector<Step>> bringPiece(Board& board, int target, int value)
{
    constexpr int kBits = 5;
    constexpr std::uint32_t kMask = (1U << kBits) - 1;
    constexpr int kMaxMovers = 3;
    static std::vector<std::uint32_t> seen(std::size_t{1} << (kBits * (kMaxMovers + 1)));
    static std::vector<std::uint32_t> cameFrom(seen.size());
    static std::vector<Step> cameBy(seen.size());
    static std::uint32_t round = 0;
    ++round;

    const int parity = board.parity(target);
    std::vector<int> cellOf; // slot -> cell
    std::array<std::uint32_t, kMaxCells> slotOf{};
    for (int c = 0; c < board.cellCount(); ++c) {
        if (board.parity(c) == parity) {
            slotOf[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(cellOf.size());
            cellOf.push_back(c);
        }
    }
    std::array<int, kMaxMovers> movers{};
    std::size_t moverCount = 0;
    for (const int c : board.freeCells(parity)) {
        if (board.value(c) == board.moving() && moverCount < movers.size())
            movers[moverCount++] = c;
    }
    const auto pack = [&](int piece, std::array<int, kMaxMovers> at) {
        for (std::size_t a = 1; a < moverCount; ++a) {
            for (std::size_t b = a; b > 0 && at[b - 1] > at[b]; --b)
                std::swap(at[b - 1], at[b]);
        }
        std::uint32_t state = slotOf[static_cast<std::size_t>(piece)];
        for (std::size_t k = 0; k < moverCount; ++k)
            state |= slotOf[static_cast<std::size_t>(at[k])] << (kBits * (k + 1));
        return state;
    };
    std::vector<std::uint32_t> queue;
    const auto visit = [&](std::uint32_t state, std::uint32_t from, Step by) {
        if (seen[state] == round)
            return;
        seen[state] = round;
        cameFrom[state] = from;
        cameBy[state] = by;
        queue.push_back(state);
    };
    for (const int c : board.freeCells(parity)) {
        if (board.value(c) == value)
            visit(pack(c, movers), 0, {-1, -1});
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t state = queue[head];
        const int piece = cellOf[state & kMask];
        std::array<int, kMaxMovers> at{};
        for (std::size_t k = 0; k < moverCount; ++k)
            at[k] = cellOf[(state >> (kBits * (k + 1))) & kMask];
        if (piece == target) {
            std::vector<Step> steps;
            for (std::uint32_t s = state; cameBy[s].from >= 0; s = cameFrom[s])
                steps.push_back(cameBy[s]);
            std::reverse(steps.begin(), steps.end());
            for (const Step step : steps)
                board.apply(step);
            return steps;
        }
        for (std::size_t k = 0; k < moverCount; ++k) {
            const auto& next = board.neighbours(at[k]);
            for (int n = 0; n < next[4]; ++n) {
                const int to = next[static_cast<std::size_t>(n)];
                if (!board.free(to) ||
                    std::find(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(moverCount), to) !=
                        at.begin() + static_cast<std::ptrdiff_t>(moverCount))
                    continue;
                std::array<int, kMaxMovers> moved = at;
                moved[k] = to;
                visit(pack(to == piece ? at[k] : piece, moved), state, Step{at[k], to});
            }
        }
    }
    return std::nullopt;
}

// A shortest way to the stripes for the free cells of one parity: the whole of a 3 x 3 board, or
// the last three columns of a larger one, 1680 states at most. The state is the values of those
// cells, 3 bits each.
std::optional<std::vector<Step>> solveParity(Board& board, int parity)
{
    const std::vector<int> cells = board.freeCells(parity);
    std::array<int, kMaxCells> slot{};
    for (std::size_t k = 0; k < cells.size(); ++k)
        slot[static_cast<std::size_t>(cells[k])] = static_cast<int>(k);
    const auto valueIn = [](std::uint64_t state, std::size_t k) {
        return static_cast<int>((state >> (3 * k)) & 7U);
    };
    std::uint64_t start = 0;
    std::uint64_t goal = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        start |= static_cast<std::uint64_t>(board.value(cells[k])) << (3 * k);
        goal |= static_cast<std::uint64_t>(cells[k] / board.side()) << (3 * k);
    }
    const auto expand = [&](std::uint64_t state, auto add) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (valueIn(state, k) != board.moving())
                continue;
            const auto& next = board.neighbours(cells[k]);
            for (int n = 0; n < next[4]; ++n) {
                const int to = next[static_cast<std::size_t>(n)];
                const auto other = static_cast<std::size_t>(slot[static_cast<std::size_t>(to)]);
                if (!board.free(to) || valueIn(state, other) == board.moving())
                    continue;
                const std::uint64_t swapped =
                    state & ~(std::uint64_t{7} << (3 * k)) & ~(std::uint64_t{7} << (3 * other));
                add(swapped | static_cast<std::uint64_t>(valueIn(state, other)) << (3 * k) |
                        static_cast<std::uint64_t>(board.moving()) << (3 * other),
                    Step{cells[k], to});
            }
        }
    };
    auto steps = search({start}, expand, [&](std::uint64_t state) { return state == goal; });
    if (steps) {
        for (const Step step : *steps)
            board.apply(step);
    }
    return steps;
}

bool append(std::vector<Step>& steps, const std::optional<std::vector<Step>>& more)
{
    if (more)
        steps.insert(steps.end(), more->begin(), more->end());
    return more.has_value();
}

} // namespace

std::optional<std::vector<Step>> wayBack(std::vector<int> play, int side, int moving)
{
    Board board(std::move(play), side, moving);
    // The moving value's column and its two neighbours (or the two on one side at the edge) are
    // left for last; the others are filled from the outside in, so the free cells always form a
    // band of at least four columns, where a piece can be carried anywhere.
    const int firstOfLast = std::clamp(moving - 1, 0, std::max(side - 3, 0));
    std::vector<int> columns;
    columns.reserve(static_cast<std::size_t>(side));
    for (int i = 0; i < firstOfLast; ++i)
        columns.push_back(i);
    for (int i = side - 1; i > firstOfLast + 2; --i)
        columns.push_back(i);
    std::vector<Step> steps;
    for (const int column : columns) {
        for (int row = 0; row < side; ++row) {
            const int target = column * side + row;
            if (board.value(target) != column && !append(steps, bringPiece(board, target, column)))
                return std::nullopt;
            board.setDone(target);
        }
    }
    if (!append(steps, solveParity(board, 0)) || !append(steps, solveParity(board, 1)))
        return std::nullopt;
    return steps;
}

} // namespace glintrow::test

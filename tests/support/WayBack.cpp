#include "WayBack.h"

#include "MoveRule.h"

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
    }

    int side() const { return side_; }
    int moving() const { return moving_; }
    int cellCount() const { return side_ * side_; }
    int value(int c) const { return values_[static_cast<std::size_t>(c)]; }
    bool free(int c) const { return !done_[static_cast<std::size_t>(c)]; }
    void setDone(int c) { done_[static_cast<std::size_t>(c)] = true; }
    int parity(int c) const { return (c / side_ + c % side_) % 2; }
    ReachableCells neighbours(int c) const { return diagonalSteps(side_, c); }
    void apply(const std::vector<Step>& steps)
    {
        for (const Step step : steps)
            std::swap(values_[static_cast<std::size_t>(step.from)],
                      values_[static_cast<std::size_t>(step.to)]);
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
};

// A breadth-first search over states packed into 64 bits; `expand(state, add)` calls
// add(next, step) for each state one step on. The steps from a start to the first state `done`
// accepts, which is then a nearest one.
template <typename Expand, typename Done>
std::optional<std::vector<Step>> search(const std::vector<std::uint64_t>& starts, Expand expand, Done done)
{
    struct Came {
        std::uint64_t from;
        std::optional<Step> step; // none for a start
    };
    std::unordered_map<std::uint64_t, Came> came;
    came.reserve(4096);
    std::deque<std::uint64_t> queue;
    for (const std::uint64_t start : starts) {
        if (came.emplace(start, Came{start, std::nullopt}).second)
            queue.push_back(start);
    }
    while (!queue.empty()) {
        const std::uint64_t state = queue.front();
        queue.pop_front();
        if (done(state)) {
            std::vector<Step> steps;
            for (std::uint64_t s = state; came.at(s).step; s = came.at(s).from)
                steps.push_back(*came.at(s).step);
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
// parity matter (at most three of them among the free cells); the state is the cells they stand
// on, 6 bits each, the piece's first and the moving pieces' in ascending order.
std::optional<std::vector<Step>> bringPiece(Board& board, int target, int value)
{
    constexpr int kBits = 6;
    constexpr std::uint64_t kMask = (1U << kBits) - 1;
    constexpr std::size_t kMaxMovers = 3;
    using Movers = std::array<int, kMaxMovers>;
    const std::vector<int> cells = board.freeCells(board.parity(target));
    Movers movers{};
    std::size_t moverCount = 0;
    for (const int c : cells) {
        if (board.value(c) == board.moving() && moverCount < kMaxMovers)
            movers[moverCount++] = c;
    }
    const auto moversEnd = [moverCount](auto& at) {
        return at.begin() + static_cast<std::ptrdiff_t>(moverCount);
    };
    const auto pack = [&](int piece, Movers at) {
        for (std::size_t a = 1; a < moverCount; ++a) { // in ascending order, so one set is one state
            for (std::size_t b = a; b > 0 && at[b - 1] > at[b]; --b)
                std::swap(at[b - 1], at[b]);
        }
        std::uint64_t state = static_cast<std::uint64_t>(piece);
        for (std::size_t k = 0; k < moverCount; ++k)
            state |= static_cast<std::uint64_t>(at[k]) << (kBits * (k + 1));
        return state;
    };
    std::vector<std::uint64_t> starts;
    for (const int c : cells) {
        if (board.value(c) == value)
            starts.push_back(pack(c, movers));
    }
    const auto expand = [&](std::uint64_t state, auto add) {
        const int piece = static_cast<int>(state & kMask);
        Movers at{};
        for (std::size_t k = 0; k < moverCount; ++k)
            at[k] = static_cast<int>((state >> (kBits * (k + 1))) & kMask);
        for (std::size_t k = 0; k < moverCount; ++k) {
            for (const int to : board.neighbours(at[k])) {
                if (!board.free(to) || std::find(at.begin(), moversEnd(at), to) != moversEnd(at))
                    continue;
                Movers moved = at;
                moved[k] = to;
                add(pack(to == piece ? at[k] : piece, moved), Step{at[k], to});
            }
        }
    };
    auto steps = search(starts, expand,
                        [&](std::uint64_t state) { return static_cast<int>(state & kMask) == target; });
    if (steps)
        board.apply(*steps);
    return steps;
}

// A shortest way to the stripes for the free cells of one parity: the whole of a 3 x 3 board, or
// the last three columns of a larger one, 1680 states at most. The state is the values of those
// cells, 3 bits each.
std::optional<std::vector<Step>> solveParity(Board& board, int parity)
{
    const std::vector<int> cells = board.freeCells(parity);
    std::array<std::size_t, kMaxCells> slot{};
    for (std::size_t k = 0; k < cells.size(); ++k)
        slot[static_cast<std::size_t>(cells[k])] = k;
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
            for (const int to : board.neighbours(cells[k])) {
                const std::size_t other = slot[static_cast<std::size_t>(to)];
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
    if (steps)
        board.apply(*steps);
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
    // The moving value's column and its two neighbours (or the three at the edge) are left for last;
    // the others are filled from the outside in, so the free cells always form a band of at least
    // four columns, where a piece can be carried anywhere.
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

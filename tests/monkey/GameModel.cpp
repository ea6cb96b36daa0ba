/*
 * Mirrors the game's expected state from the events alone. newGame and startAt set the level
 * through setNextLevel, which arms Timer4. timer4Tick then builds the board from the game's
 * scramble after checking it against the rules. Each click may step a piece and test for the goal:
 * a 3 x 3 board arms Timer3, whose tick solves the level, while larger boards solve at once.
 * levelSolved tears the board down, shows the congratulation and arms Timer2, whose tick advances
 * the level.
 */
#include "GameModel.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace glintrow::monkey {

namespace {
// The moving value of levels 1 to 100, in order.
constexpr std::string_view kMovingValues = "0001112222101232012101201203201120330420342342312113242031430123"
                                           "101324054302522053041301143354323524";
constexpr int kLastLevel = 100;
} // namespace

LevelShape levelShape(int level)
{
    // Levels 1 to 10 are 3 cells a side, 11 to 30 are 4, 31 to 60 are 5 and the rest are 6. For
    // example, level 30 gives 4 and level 31 gives 5.
    const int side = level <= 10 ? 3 : level <= 30 ? 4 : level <= 60 ? 5 : 6;
    // The character at index level - 1, minus '0', is the moving value. at() throws for a level
    // past the string.
    return {side, kMovingValues.at(static_cast<std::size_t>(level - 1)) - '0'};
}

Geometry geometryFor(int side)
{
    constexpr std::array<Geometry, 4> table{
        {{195, 397, 224}, {131, 397, 192}, {67, 397, 160}, {3, 397, 123}}};
    // Side 3 takes the first entry and side 6 the last; any other side throws out_of_range.
    return table.at(static_cast<std::size_t>(side - 3));
}

bool diagonal(int a, int b, int side)
{
    // With side 4, cells 5 (column 1, row 1) and 10 (column 2, row 2) are neighbours. Cells 3 and
    // 4 differ by three rows, so the test never wraps across an edge.
    return std::abs(a / side - b / side) == 1 && std::abs(a % side - b % side) == 1;
}

void GameModel::freshWindow()
{
    GameModel fresh;
    fresh.highestLevel_ = highestLevel_;
    fresh.solvedBySize_ = solvedBySize_;
    fresh.wrapsFrom100 = wrapsFrom100;
    *this = fresh;
}

void GameModel::newGame()
{
    // Pending ticks of the last game must not act on the new one.
    timer2_ = false;
    timer3_ = false;
    congratulation_ = false;
    if (started_)
        teardown();
    started_ = true;
    // Starting from 0 makes setNextLevel land on level 1.
    level_ = 0;
    setNextLevel();
}

void GameModel::startAt(int level)
{
    newGame();
    while (level_ < level)
        setNextLevel();
}

void GameModel::menuOpened()
{
    congratulation_ = false;
}

void GameModel::timer2Tick()
{
    // This is read before setNextLevel, which turns 100 into 1.
    const bool wraps = level_ == kLastLevel;
    setNextLevel();
    wrapsFrom100 += wraps ? 1 : 0;
    timer2_ = false;
}

void GameModel::timer3Tick()
{
    // A tick with no solved board changes nothing and leaves timer3_ armed.
    if (!levelUp_)
        return;
    levelSolved();
    timer3_ = false;
}

std::optional<const char*> GameModel::timer4Tick(const std::vector<int>& scrambled)
{
    timer4_ = false;
    if (!started_)
        return std::nullopt;
    const LevelShape shape = levelShape(level_);
    board_ = true;
    side_ = shape.side;
    moving_ = shape.moving;
    steps_ = 0;
    levelUp_ = false;
    lastStep_.reset();
    if (scrambled.size() != static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_))
        return "the board's size is not the level's";
    // Steps move pieces within their parity and never change how many of each value there are.
    std::array<std::array<int, 6>, 2> count{};
    // For each parity, this adds the value found in a cell and subtracts that cell's stripe value,
    // c / side_. The table ends all zero only if each parity class holds the same values as the
    // stripes.
    for (int c = 0; c < side_ * side_; ++c) {
        const int v = scrambled[static_cast<std::size_t>(c)];
        if (v < 0 || v >= side_)
            return "the scramble left a value the board does not have";
        const int parity = (c / side_ + c % side_) % 2;
        ++count.at(static_cast<std::size_t>(parity)).at(static_cast<std::size_t>(v));
        --count.at(static_cast<std::size_t>(parity)).at(static_cast<std::size_t>(c / side_));
    }
    if (count != std::array<std::array<int, 6>, 2>{})
        return "the scramble is no sequence of diagonal steps from the stripes";
    play_ = scrambled;
    if (matchesGoal())
        return "the level starts solved";
    const auto first = std::find(play_.begin(), play_.end(), moving_);
    selected_ = true;
    selection_ = static_cast<int>(first - play_.begin());
    highlighted_ = selection_;
    cursor_ = selection_; // the cursor starts on the starting piece
    return std::nullopt;
}

void GameModel::click(int c)
{
    lastStep_.reset();
    if (!board_)
        return;
    cursor_ = c;
    // A click on a moving piece reselects it; since its value is the moving one, no swap follows.
    if (value(c) == moving_) {
        selected_ = true;
        selection_ = c;
        highlighted_ = c;
    }
    if (selected_) {
        // The attempt: a diagonal neighbour holding another value takes the selected piece's place.
        if (diagonal(selection_, c, side_) && value(c) != moving_) {
            std::swap(play_[static_cast<std::size_t>(selection_)], play_[static_cast<std::size_t>(c)]);
            lastStep_ = test::Step{selection_, c};
            ++steps_;
            // The moved piece stays selected at its new cell.
            selection_ = c;
        }
        highlighted_ = -1; // every attempt repaints both boards plain
    }
    if (matchesGoal())
        levelUp_ = true;
    // A 3 x 3 board arms Timer3 on every click, solved or not; timer3Tick checks levelUp_.
    if (side_ == 3)
        timer3_ = true; // a solved 3 x 3 board waits for Timer3's tick
    else if (levelUp_)
        levelSolved();
}

void GameModel::hover()
{
    if (board_ && selected_)
        highlighted_ = selection_;
}

void GameModel::pointerPressed(int c)
{
    if (board_)
        cursor_ = c;
}

void GameModel::arrow(int columns, int rows)
{
    if (!board_)
        return;
    keyUsed_ = true;
    // With side 4, cursor 6 is column 1, row 2. A right arrow makes it cell 10; a move past an
    // edge keeps the cursor where it was.
    const int column = cursor_ / side_ + columns;
    const int row = cursor_ % side_ + rows;
    if (column >= 0 && column < side_ && row >= 0 && row < side_)
        cursor_ = column * side_ + row;
    hover(); // an arrow brings the highlight back as the pointer's movement does
}

void GameModel::activationKey()
{
    // Once true, this stays true for the window.
    keyUsed_ = keyUsed_ || board_;
}

void GameModel::setNextLevel()
{
    level_ = level_ == kLastLevel ? 1 : level_ + 1;
    highestLevel_ = std::max(highestLevel_, level_);
    congratulation_ = false;
    started_ = true;
    bannerShown_ = true;
    timer4_ = true;
}

void GameModel::teardown()
{
    board_ = false;
    started_ = false;
    highlighted_ = -1;
    cursor_ = -1;
    play_.clear();
}

void GameModel::levelSolved()
{
    // Side 3 counts at index 0.
    ++solvedBySize_.at(static_cast<std::size_t>(side_ - 3));
    teardown();
    congratulation_ = true;
    timer2_ = true;
}

bool GameModel::matchesGoal() const
{
    for (int c = 0; c < side_ * side_; ++c) {
        if (value(c) != c / side_)
            return false;
    }
    // This is false whenever no board exists, even if no cell mismatched.
    return board_;
}

} // namespace glintrow::monkey

#pragma once

#include <vector>

namespace glintrow {

// Both boards of a level. Cells are numbered down each column, columns left to right:
// c = i * (n + 1) + j for column i, row j. Values are 0 to n; a board is square.
class BoardModel {
public:
    // Highest column (and row) index; 0 while no board exists, as after ResetGame.
    int n() const { return n_; }
    // Cells a side and in all: 0 while no board exists.
    int side() const { return exists() ? n_ + 1 : 0; }
    int cellCount() const { return side() * side(); }
    bool exists() const { return !play_.empty(); }

    // Numbers the cells of the last board dimensioned: a teardown empties the maps but does not
    // renumber, so cell numbers never change meaning between a board and its removal.
    int MapCells(int i, int j) const { return i * numberingSide_ + j; }
    int PlayMap(int i, int j) const { return play_[MapCells(i, j)]; }
    int GoalMap(int i, int j) const { return goal_[MapCells(i, j)]; }
    int playValue(int c) const { return play_[c]; }
    int goalValue(int c) const { return goal_[c]; }

    // A board of (n + 1) x (n + 1) cells, every value 0.
    void dimension(int n);
    // Every cell of column i holds i, on both boards.
    void loadStripes();
    // The one move primitive, for the scramble and the player alike.
    void exchange(int a, int b);
    // No board: n = 0, no cells, both maps empty.
    void clear();
    // Only an existing board can match: no board is never a solved one.
    bool matchesGoal() const;

private:
    int n_ = 0;
    int numberingSide_ = 0;
    std::vector<int> play_;
    std::vector<int> goal_;
};

} // namespace glintrow

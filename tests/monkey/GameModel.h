#pragma once

#include "BoardStep.h"

#include <array>
#include <optional>
#include <vector>

namespace glintrow::monkey {

// What a level is, from the monkey's own copy of the level table.
struct LevelShape {
    int side;   // cells per side
    int moving; // the value whose pieces move
};
LevelShape levelShape(int level);

// Where the cells of a board of `side` cells stand in the scene, from the monkey's own copy of the
// geometry table. Cell c is column c / side, row c % side.
struct Geometry {
    int playerLeft;
    int goalLeft;
    int top;
};
Geometry geometryFor(int side);

// The game as the monkey expects it to be, worked out from the events alone: the level flow, the
// timers, the board, the selection and the highlight. The only thing it takes from the game is
// the scrambled board, which is random; `adoptScramble` checks that board before taking it.
class GameModel {
public:
    // A new main window: everything as at the program's start but what the run achieved.
    void freshWindow();

    // The flow's events, as the player and the timers cause them.
    void newGame();
    void startAt(int level); // New Game, then the advances up to `level`
    void menuOpened();
    void timer2Tick();
    void timer3Tick();
    // Timer4 builds the level's board; the scramble is the game's, checked here. A complaint, or
    // nothing when the scramble is one the rules allow.
    std::optional<const char*> timer4Tick(const std::vector<int>& scrambled);
    void click(int c);
    void hover();
    // The keyboard cursor: a press of the button on a cell of your board takes it there (the cell
    // takes the focus), an arrow moves it one cell and stops at the edges, and Space or Return
    // clicks the cell under it.
    void pointerPressed(int c);
    void arrow(int columns, int rows);
    // Space or Return reached the board; the click it makes comes through click().
    void activationKey();

    // Expected state.
    bool boardExists() const { return board_; }
    int side() const { return side_; }
    int moving() const { return moving_; }
    const std::vector<int>& play() const { return play_; }
    int value(int c) const { return play_[static_cast<std::size_t>(c)]; }
    bool selected() const { return selected_; }
    int selection() const { return selection_; }
    int highlighted() const { return highlighted_; } // -1: every cell plain
    int cursor() const { return cursor_; }           // -1 while no board exists
    // The cursor's frame shows once a key was pressed on a board of this window.
    bool cursorFrameShown() const { return keyUsed_; }
    int steps() const { return steps_; }
    int levelShown() const { return level_ == 0 ? 1 : level_; }
    int level() const { return level_; }
    bool bannerShown() const { return bannerShown_; }
    bool congratulationShown() const { return congratulation_; }
    bool timer2() const { return timer2_; }
    bool timer3() const { return timer3_; }
    bool timer4() const { return timer4_; }
    // The step the last click made, if it made one.
    std::optional<test::Step> lastStep() const { return lastStep_; }

    // What the run achieved.
    int highestLevel() const { return highestLevel_; }
    // Levels solved by the player, by board size: 3 x 3 first.
    const std::array<long, 4>& solvedBySize() const { return solvedBySize_; }
    long wrapsFrom100 = 0; // times level 100 was solved and turned into level 1

private:
    void setNextLevel();
    void teardown();
    void levelSolved();
    bool matchesGoal() const;

    int level_ = 0;
    bool started_ = false;
    bool bannerShown_ = false;
    bool congratulation_ = false;
    bool timer2_ = false;
    bool timer3_ = false;
    bool timer4_ = false;

    bool board_ = false;
    int side_ = 0;
    int moving_ = 0;
    std::vector<int> play_;
    bool selected_ = false;
    int selection_ = 0;
    int highlighted_ = -1;
    int cursor_ = -1;
    bool keyUsed_ = false;
    int steps_ = 0;
    bool levelUp_ = false;
    std::optional<test::Step> lastStep_;

    int highestLevel_ = 1;
    std::array<long, 4> solvedBySize_{};
};

// Whether a and b are diagonal neighbours on a board of `side` cells.
bool diagonal(int a, int b, int side);

} // namespace glintrow::monkey

#pragma once

#include <QString>

namespace glintrow::spoken {

// Everything the game says to a screen reader and shows nowhere on screen, in one place.

// "green ball"; "empty" for a value that is no piece.
QString ballName(int value);

// A cell of the player's board, as each arrow reads it: "column 2, row 1: green ball, goal blue".
// The goal is said on every cell, so a player knows what each place still needs.
QString playerCell(int column, int row, int value, int goalValue, bool selected);
// A cell of the goal board, which only a review of the screen reaches.
QString goalCell(int column, int row, int value);

// "Level 4, 3 by 3: move the green balls".
QString levelStart(int level, int cellsPerSide, int movingValue);
// A press on a piece of the moving colour: "green ball selected".
QString selected(int value);
// A press that made a step: "moved to column 2, row 3; 5 steps".
QString moved(int column, int row, int steps);
// A press that changed nothing.
QString noMove();

// The congratulation picture, named for what it shows.
QString levelComplete();

// The How-to-play window's picture, told in words.
QString howToPlayRules();
// A promotional window's picture.
QString promoPicture(const QString& gameTitle);

} // namespace glintrow::spoken

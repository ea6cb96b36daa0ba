#pragma once

namespace glintrow {

inline constexpr int kCellSize = 64;
inline constexpr int kSeparatorWidth = 10;

// Where the boards of a size stand in the scene, in pixels. Cell (i, j) of the player's board is at
// (playerLeft + 64 i, top + 64 j), of the goal board at (goalLeft + 64 i, top + 64 j).
//
// The scene's business alone: the game places a cell by its column and row on a board of a size,
// and the window turns that into pixels here.
struct BoardGeometry {
    int cellsPerSide;
    int playerLeft;
    int goalLeft;
    int top;
    int separatorLeft;
    int separatorTop;
    int separatorHeight; // a pixel longer than the boards
};

// For boards of 3 to 6 cells per side.
BoardGeometry boardGeometry(int cellsPerSide);

} // namespace glintrow

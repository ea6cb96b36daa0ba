#pragma once

namespace glintrow {

inline constexpr int kCellSize = 64;

// Where the boards of a size stand in the scene, in pixels. Cell (i, j) of the player's board is at
// (playerLeft + 64 i, top + 64 j), of the goal board at (goalLeft + 64 i, top + 64 j).
struct BoardGeometry {
    int cellsPerSide;
    int playerLeft;
    int goalLeft;
    int top;
    int separatorLeft;
    int separatorTop;
};

// For iMapMode 1 to 4.
BoardGeometry boardGeometry(int iMapMode);

} // namespace glintrow

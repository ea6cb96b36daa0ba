#pragma once

namespace glintrow {
class Game;
}

namespace glintrow::test {

// New Game, then the advances up to `level`: its banner is up and its boards wait for Timer4.
void startGameAt(Game& game, int level);

// The first level whose boards are `side` cells square, 3 to 6.
int firstLevelOfSide(int side);

} // namespace glintrow::test

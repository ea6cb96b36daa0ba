#include "LevelFlowSteps.h"

#include "Game.h"
#include "LevelTable.h"

namespace glintrow::test {

void startGameAt(Game& game, int level)
{
    game.newGameCommand();
    while (game.iLevel() < level)
        game.SetNextLevel();
}

int firstLevelOfSide(int side)
{
    int level = 1;
    while (level < kLevelCount && levelRow(level).iMapMode + 2 != side)
        ++level;
    return level;
}

} // namespace glintrow::test

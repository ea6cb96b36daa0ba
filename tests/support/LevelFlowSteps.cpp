#include "LevelFlowSteps.h"

#include "Game.h"

namespace glintrow::test {

void startGameAt(Game& game, int level)
{
    game.newGameCommand();
    while (game.iLevel() < level)
        game.SetNextLevel();
}

} // namespace glintrow::test

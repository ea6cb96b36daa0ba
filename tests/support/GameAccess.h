#pragma once

#include "Game.h"

#include <vector>

namespace glintrow::test {

// The one way in for tests and benchmarks to the game's procedures, one at a time: to reach states
// that the events pass through only inside one (nothing selected, a board put back to its goal),
// and to measure or check a procedure alone. Everything else goes through the game's public events.
class GameAccess {
public:
    static void NewGame(Game& game) { game.NewGame(); }
    static void LoadObjects(Game& game) { game.LoadObjects(); }
    static void ResetGame(Game& game) { game.ResetGame(); }
    static std::vector<int> BuildStepList(const Game& game, int c) { return game.BuildStepList(c); }
    static void PossibleSteps(Game& game, int IZ) { game.PossibleSteps(IZ); }
    static void SetLevel(Game& game, int count) { game.SetLevel(count); }
    static void CalcPosibleSteps(Game& game, int from, int to) { game.CalcPosibleSteps(from, to); }
    static void SetNextLevel(Game& game) { game.SetNextLevel(); }
    // The "nothing selected" state, which play passes through only inside a click.
    static void clearSelection(Game& game) { game.bObjSelected_ = false; }
};

} // namespace glintrow::test

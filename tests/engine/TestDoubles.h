#pragma once

#include "BoardValues.h"
#include "Game.h"
#include "GameAccess.h"
#include "GameShell.h"
#include "LevelFlowSteps.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glintrow::test {

struct PlacedCell {
    int c, column, row, cellsPerSide;
    bool operator==(const PlacedCell&) const = default;
};

// Records what the engine asks of the window; `calls` keeps the order of the board calls.
class RecordingShell : public GameShell {
public:
    std::vector<std::string> calls;
    std::vector<PlacedCell> placed;
    std::optional<int> separator; // cellsPerSide of its rod
    std::optional<int> highlighted;
    std::map<GameTimer, bool> timers;
    std::map<GameLabel, std::string> captions;
    int updates = 0;
    int removals = 0;
    bool congratulations = false;
    bool banner = false;

    void showSeparator(int cellsPerSide) override
    {
        calls.push_back("showSeparator");
        separator = cellsPerSide;
    }
    void placeCell(int c, int column, int row, int cellsPerSide) override
    {
        calls.push_back("placeCell");
        placed.push_back({c, column, row, cellsPerSide});
    }
    void removeBoards() override
    {
        calls.push_back("removeBoards");
        ++removals;
    }
    void Update(const BoardModel&) override
    {
        calls.push_back("Update");
        ++updates;
    }
    void showHighlighted(int c, int) override
    {
        calls.push_back("showHighlighted");
        highlighted = c;
    }
    void setCaption(GameLabel label, int number) override { captions[label] = std::to_string(number); }
    void setCongratulationsVisible(bool visible) override { congratulations = visible; }
    void showBanner() override { banner = true; }
    void setTimerEnabled(GameTimer timer, bool enabled) override { timers[timer] = enabled; }
    void repaintNow() override { calls.push_back("repaintNow"); }

    bool enabled(GameTimer timer) const { return timers.count(timer) && timers.at(timer); }
    std::string caption(GameLabel label) const { return captions.count(label) ? captions.at(label) : ""; }
    void forgetCalls()
    {
        calls.clear();
        placed.clear();
        highlighted.reset();
        updates = 0;
        removals = 0;
    }
};

// A game with its shell and random source, and the ways tests reach a level.
struct GameFixture {
    RecordingShell shell;
    ScriptedRandom random;
    Game game{shell, random};

    // Plays the flow up to `level`'s banner, the way New Game and the advances do.
    void advanceTo(int level) { game.startAtLevel(level); }
    // The boards of `level`, put back into the goal arrangement, with nothing recorded yet.
    void buildSolved(int level)
    {
        advanceTo(level);
        game.Timer4Tick();
        GameAccess::LoadObjects(game);
        shell.forgetCalls();
    }
    // The boards of the first level `side` cells square, in the goal arrangement.
    void buildSolvedOfSide(int side) { buildSolved(firstLevelOfSide(side)); }
    std::vector<int> values(Map map) const { return mapValues(game.board(), map); }
    // A click on a piece of the moving value selects it without a step, so on a solved board it
    // is the click that triggers the win check without changing anything.
    void clickFirstMovingPiece()
    {
        const std::vector<int> play = values(Map::Play);
        game.playerCellClicked(
            static_cast<int>(std::find(play.begin(), play.end(), game.iSteper()) - play.begin()));
    }
};

// Every board size, in cells a side.
inline constexpr int kSides[] = {3, 4, 5, 6};

} // namespace glintrow::test

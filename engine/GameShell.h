#pragma once

namespace glintrow {

class BoardModel;

enum class GameTimer { Timer2, Timer3, Timer4 };
enum class GameLabel { Label1, Label2, Label3 };

// What the game asks of the window that shows it. The engine decides; the window only shows. A
// board's cells are given by column and row: where a board of a size stands, in pixels, and how long
// a timer waits are the window's.
class GameShell {
public:
    virtual ~GameShell() = default;

    // Shows the separator between the boards, with the rod of a board of `cellsPerSide` cells.
    virtual void showSeparator(int cellsPerSide) = 0;
    // Creates cell `c` of both boards unless it exists (cell 0 always does), puts it in `column`
    // and `row` of boards of `cellsPerSide` cells, and shows it.
    virtual void placeCell(int c, int column, int row, int cellsPerSide) = 0;
    // Hides cell 0 of both boards and the separator and destroys every other cell.
    virtual void removeBoards() = 0;
    // Paints every cell of both boards with the plain picture of the value the maps hold for it.
    virtual void Update(const BoardModel& board) = 0;
    // Puts the highlighted picture of `value` on cell `c` of the player's board.
    virtual void showHighlighted(int c, int value) = 0;
    // Shows `number` in a label: the steps taken (Label1), the level (Label2), or the banner that
    // announces that level (Label3). The words around a number are the window's, in its language.
    virtual void setCaption(GameLabel label, int number) = 0;
    virtual void setCongratulationsVisible(bool visible) = 0;
    // Shows the level banner; once shown it is never hidden again.
    virtual void showBanner() = 0;
    // Enabling a timer that already runs keeps its phase.
    virtual void setTimerEnabled(GameTimer timer, bool enabled) = 0;
    // Redraws the window at once, inside the running handler.
    virtual void repaintNow() = 0;
};

} // namespace glintrow

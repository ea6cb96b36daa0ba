#pragma once

#include <QObject>
#include <QPixmap>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace glintrow {

class BoardModel;
class CellWidget;
struct BoardGeometry;

// The cells of both boards on the scene, addressed by cell number: ms(c) on the player's board,
// ms2(c) on the goal board. Cell 0 of each board is a hidden template that lives as long as the
// scene; every other cell exists only while its board does.
//
// It also keeps the keyboard cursor on the player's board: the cell that has the keyboard focus.
// Its frame shows only once the player has pressed a key on the board, so a mouse player sees
// nothing of it.
class BoardCells : public QObject {
    Q_OBJECT
public:
    // The two ways the pieces can look: plain balls, or balls that carry a glyph per value, for
    // players who cannot tell the colours apart.
    enum class Look { Balls, Shapes };
    // A look's pictures, one per piece value: plain, and highlighted with the selection's X.
    struct PieceLook {
        std::array<QPixmap, 6> picBase;
        std::array<QPixmap, 6> picCaptured;
    };

    explicit BoardCells(QWidget* scene);
    ~BoardCells() override;

    // Decoded the first time a board needs them, not at the program's start; the shapes only for a
    // player who asks for them. Cells show these very pixmaps.
    const PieceLook& pieces(Look look) const;

    // nullptr for a cell that does not exist.
    CellWidget* playerCell(int c) const;
    CellWidget* goalCell(int c) const;
    int cellCount() const { return static_cast<int>(player_.size()); }

    // Creates cell c of both boards as copies of cell 0 unless they exist, puts them in `column`
    // and `row` of the boards that `board` places, and shows them.
    void place(int c, int column, int row, const BoardGeometry& board);
    // Hides cell 0 of both boards and destroys every other cell.
    void removeAll();
    // The plain picture of each cell's value, on both boards.
    void paint(const BoardModel& board);
    // The highlighted picture on the selected piece. A new board's first highlight marks its
    // starting piece, where the keyboard cursor starts.
    void highlight(int c, int value);
    // The game's selected piece, -1 for none.
    void setSelectedCell(int c);
    int selectedCell() const { return selected_; }
    // The player's cell under the keyboard cursor, -1 while no board exists.
    int cursorCell() const { return cursor_; }
    // The shaped pieces, or the plain balls: both boards change at once, the selected piece keeps
    // its X, and every later board follows.
    void setShapesShown(bool shown);
    bool shapesShown() const { return look_ == Look::Shapes; }

signals:
    // A click on a player's cell, by the mouse, a key or an assistive tool.
    void playerCellClicked(int c);
    // The pointer moved over the player's board, or an arrow key was pressed on it.
    void playerBoardHovered();

private:
    CellWidget* createCell(const CellWidget& templateCell, int c);
    QWidget* createBackdrop();
    void connectPlayerCell(CellWidget* cell);
    void moveCursor(int c);
    void stepCursor(int from, int columns, int rows);
    void startShowingCursor();
    int playerCellAt(int column, int row) const; // -1 beyond the board
    const PieceLook& piecesInUse() const { return pieces(look_); }

    QWidget* scene_;
    Look look_ = Look::Balls;
    mutable std::array<PieceLook, 2> looks_; // by Look, empty until first asked for
    QPixmap emptyCell_;               // decoded when the first cell is placed, not at the program's start
    std::vector<CellWidget*> player_; // index: cell number
    std::vector<CellWidget*> goal_;
    // Cells taken off the scene whose own click may still be running (a solving click removes the
    // boards): they are deleted at the next board setup, when no cell handler runs.
    std::vector<std::unique_ptr<CellWidget>> removed_;
    // Under each board, in the colour of the grid between cells: on screens that scale by a
    // fraction, neighbouring cells can round to leave a device pixel between them, which then
    // shows as grid rather than as the scene behind.
    QWidget* playerBackdrop_;
    QWidget* goalBackdrop_;
    int selected_ = -1;
    int cursor_ = -1;
    bool awaitingStartingPiece_ = true;
    bool cursorVisible_ = false; // once a key has been pressed on the board, for good
};

} // namespace glintrow

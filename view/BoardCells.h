#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace glintrow {

class BoardModel;
class CellWidget;

// The cells of both boards on the scene, addressed by cell number: ms(c) on the player's board,
// ms2(c) on the goal board. Cell 0 of each board is a hidden template that lives as long as the
// scene; every other cell exists only while its board does.
class BoardCells : public QObject {
    Q_OBJECT
public:
    // One picture per piece value.
    using PieceSet = std::array<const QPixmap*, 6>;

    BoardCells(QWidget* scene, PieceSet plain, PieceSet highlighted, QPixmap emptyCell);
    ~BoardCells() override;

    // nullptr for a cell that does not exist.
    CellWidget* playerCell(int c) const;
    CellWidget* goalCell(int c) const;
    int cellCount() const { return static_cast<int>(player_.size()); }

    // Creates cell c of both boards as copies of cell 0 unless they exist, moves and shows them.
    void place(int c, QPoint playerTopLeft, QPoint goalTopLeft);
    // Hides cell 0 of both boards and destroys every other cell.
    void removeAll();
    // The plain picture of each cell's value, on both boards.
    void paint(const BoardModel& board);
    void highlight(int c, int value);

signals:
    void playerCellClicked(int c);
    void playerBoardHovered();

private:
    CellWidget* createCell(const CellWidget& templateCell, int c);
    QWidget* createBackdrop();
    void connectPlayerCell(CellWidget* cell);

    QWidget* scene_;
    PieceSet plain_;
    PieceSet highlighted_;
    QPixmap emptyCell_;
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
};

} // namespace glintrow

#pragma once

#include <QWidget>

class QPixmap;

namespace glintrow {

// What a cell shows, for those who hear the board instead of seeing it.
struct CellContent {
    int value = -1; // the piece value shown; -1 for the empty cell
    bool selected = false;
};

// One cell of a board, known by its cell number. It shows a picture it does not own (the shared
// piece pictures), so a repaint of a whole board costs a pointer store per cell.
class CellWidget : public QWidget {
    Q_OBJECT
public:
    enum class Board { Player, Goal };

    CellWidget(QWidget* parent, Board board, int element, const QPixmap* picture);

    int element() const { return element_; }
    Board board() const { return board_; }
    const QPixmap* picture() const { return picture_; }
    void setPicture(const QPixmap* picture, CellContent content = {});
    void setGridPlace(int column, int row);

    // "Your board, column 2, row 1: green ball, selected": the cell's name for assistive tools.
    QString spokenName() const;

signals:
    void clicked(int element);
    void moved(int element);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Board board_;
    int element_;
    const QPixmap* picture_;
    CellContent content_;
    int column_ = 0;
    int row_ = 0;
    bool pressed_ = false;
};

// Lets assistive tools read each cell by its spokenName(). Safe to call more than once.
void installCellAccessibility();

} // namespace glintrow

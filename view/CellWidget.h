#pragma once

#include <QWidget>

class QPixmap;

namespace glintrow {

// One cell of a board, known by its cell number. It shows a picture it does not own (the shared
// piece pictures), so a repaint of a whole board costs a pointer store per cell.
//
// A cell of the player's board can be played without a mouse: it takes the keyboard focus, asks
// for the cursor to move with the arrow keys, and Space, Return and the accessibility press
// action click it, all through the one clicked() signal that the mouse uses too.
class CellWidget : public QWidget {
    Q_OBJECT
public:
    enum class Board { Player, Goal };

    CellWidget(QWidget* parent, Board board, int element, const QPixmap* picture);

    Board board() const { return board_; }
    const QPixmap* picture() const { return picture_; }
    // `value`: the piece value the picture shows, -1 for the empty cell.
    void setPicture(const QPixmap* picture, int value = -1);
    int value() const { return value_; }
    // The same piece drawn another way (with or without its shape): nothing that assistive tools
    // read changes, so they hear nothing of it.
    void setLook(const QPixmap* picture);
    // What the goal board wants in this cell's place, said with a cell of the player's board.
    void setGoalValue(int value);
    void setGridPlace(int column, int row);
    int column() const { return column_; }
    int row() const { return row_; }

    // The game's selected piece stands here, whether or not its picture shows the X.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The keyboard cursor's frame.
    bool showsCursor() const { return cursorShown_; }
    void setCursorShown(bool shown);

    // "column 2, row 1: green ball, goal blue, selected": the cell's name for assistive tools.
    QString spokenName() const;

    // A click by any means: the mouse, the keyboard or an assistive tool.
    void click();

signals:
    void clicked(int element);
    void moved(int element);
    // An arrow key asks the cursor to go one cell along.
    void stepRequested(int element, int columns, int rows);
    // Any key this cell acts on; it comes before the key's own signal.
    void keyUsed();
    void focused(int element);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintCursor(QPainter& painter) const;
    void reportNameChange();

    Board board_;
    int element_;
    const QPixmap* picture_;
    int value_ = -1;
    int goalValue_ = -1;
    int column_ = 0;
    int row_ = 0;
    bool selected_ = false;
    bool cursorShown_ = false;
    bool pressed_ = false;
    bool nameChangeReportPending_ = false;
};

} // namespace glintrow

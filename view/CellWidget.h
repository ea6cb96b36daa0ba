#pragma once

#include <QWidget>

class QPixmap;

namespace glintrow {

// One cell of a board, known by its cell number. It shows a picture it does not own (the shared
// piece pictures), so a repaint of a whole board costs a pointer store per cell.
class CellWidget : public QWidget {
    Q_OBJECT
public:
    CellWidget(QWidget* parent, int element, const QPixmap* picture);

    int element() const { return element_; }
    const QPixmap* picture() const { return picture_; }
    void setPicture(const QPixmap* picture);

signals:
    void clicked(int element);
    void moved(int element);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int element_;
    const QPixmap* picture_;
    bool pressed_ = false;
};

} // namespace glintrow

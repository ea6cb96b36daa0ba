#include "CellWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace glintrow {

CellWidget::CellWidget(QWidget* parent, int element, const QPixmap* picture)
    : QWidget(parent), element_(element), picture_(picture)
{
}

void CellWidget::setPicture(const QPixmap* picture)
{
    // Repaints are asked for only on a change: the scramble assigns every cell on every step.
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void CellWidget::paintEvent(QPaintEvent*)
{
    if (picture_ == nullptr)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture_);
}

// A click is a press and a release of the left button on the same cell. A goal cell has no
// receiver connected, so on the goal board the click does nothing.
void CellWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void CellWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(element_);
}

void CellWidget::mouseMoveEvent(QMouseEvent*)
{
    emit moved(element_);
}

} // namespace glintrow

/*
 * Draws a pixmap it holds by value at its top-left corner, sized once at construction; setPicture
 * replaces the pixmap and asks for a repaint.
 */
#include "PictureBox.h"

#include <QPainter>

namespace glintrow {

PictureBox::PictureBox(QWidget* parent, const QString& objectName, QPixmap picture, QSize size)
    : QWidget(parent), picture_(std::move(picture))
{
    setObjectName(objectName);
    resize(size);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace glintrow

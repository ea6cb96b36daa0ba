#pragma once

#include <QPixmap>
#include <QWidget>

namespace glintrow {

// A borderless box that shows one picture at its top left corner. Its size is the picture's
// logical size, given by the caller so the layout holds even while a picture is missing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& objectName, QPixmap picture, QSize size);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace glintrow

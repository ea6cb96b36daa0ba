#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace artgen {

// One picture of the game: its resource name, its size in pixels at 1x, and how to draw it in
// those pixel coordinates (the 2x picture is the same drawing on a painter scaled by two).
struct Picture {
    QString name;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Every picture compiled into the game, in the order the contact sheet shows them.
std::vector<Picture> gamePictures();

// The application icon at one of the desktop's icon sizes.
Picture hicolorIcon(int size);

} // namespace artgen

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

struct PictureWords;

// Every picture compiled into the game, in the order the contact sheet shows them, with English words.
std::vector<Picture> gamePictures();

// The pictures whose words `words` of `language` change, named "<language>/<picture>": the game
// shows them in that language in place of the English ones.
std::vector<Picture> letteredPictures(const QString& language, const PictureWords& words);

// The application icon at one of the desktop's icon sizes.
Picture hicolorIcon(int size);

} // namespace artgen

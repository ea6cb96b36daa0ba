#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace glintrow {

// Where the picture `name` is read from: ":/pictures/<name>.png", or on a screen of more than one
// device pixel per logical pixel its twice-as-large twin, shown at device pixel ratio 2 so that it
// keeps its logical size and stays sharp. A picture with words drawn in the picture language comes
// from ":/pictures/<language>/" instead. It asks the screens, so it belongs on the GUI thread.
struct PictureFile {
    QString path;
    qreal devicePixelRatio = 1.0;
};
PictureFile pictureFile(const QString& name);

// The language of the words drawn in pictures, a folder of the pictures (such as "de"); empty for
// English, the pictures as they are.
void setPictureLanguage(const QString& language);

// Decodes a picture file; any thread may do it. A missing picture gives a null image.
QImage readPicture(const PictureFile& file);

// The picture `name`, read at once. A missing picture gives a null pixmap.
QPixmap loadPicture(const QString& name);

} // namespace glintrow

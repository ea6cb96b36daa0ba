#pragma once

#include <QPixmap>
#include <QString>

namespace glintrow {

// The picture `name` from the compiled-in resources (":/pictures/<name>.png"). On a screen of more
// than one device pixel per logical pixel it is the twice-as-large twin with device pixel ratio 2,
// so it keeps its logical size and stays sharp. A missing picture gives a null pixmap.
QPixmap loadPicture(const QString& name);

} // namespace glintrow

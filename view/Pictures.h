#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace glintrow {

// The picture `name` from the compiled-in resources (":/pictures/<name>.png"). On a screen of more
// than one device pixel per logical pixel it is the twice-as-large twin with device pixel ratio 2,
// so it keeps its logical size and stays sharp. A missing picture gives a null pixmap.
QPixmap loadPicture(const QString& name);

// Starts decoding the pictures `names` on a worker thread, so that the decoding overlaps the rest
// of the program's start; loadPicture then takes each one from there. Call it at most once, after
// the application object exists: the toolkit takes the first thread that uses it for its main
// thread, and the screens decide which twin is decoded. Before that it does nothing.
void decodePicturesAhead(const QStringList& names);

} // namespace glintrow

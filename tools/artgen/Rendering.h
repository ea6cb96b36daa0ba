#pragma once

#include "Catalogue.h"

#include <QImage>
#include <QString>

namespace artgen {

// Draws `picture` at `scale` times its size, antialiased, as an opaque 24-bit image.
QImage render(const Picture& picture, int scale);

// Writes `image` as a PNG with nothing in it but the pixels, so equal pictures give equal files.
// Creates the folder if needed; false on failure.
bool writePng(const QImage& image, const QString& path);

} // namespace artgen

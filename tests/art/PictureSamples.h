#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Reading the compiled-in pictures the way the game does, and comparing their colours.
namespace art_test {

// The picture `name` at 1x or, with scale 2, its "@2x" twin; a null image if it is missing.
QImage loadPicture(const QString& name, int scale);

// The largest difference of the red, green and blue channels.
int colourDistance(const QColor& a, const QColor& b);

// The mean colour of the 2 x 2 pixels around the point (x, y) of 1x coordinates, at `scale`.
// Sampling around a point rather than one pixel makes 1x and 2x ask for the same place.
QColor colourAround(const QImage& image, int x, int y, int scale);

// Red plus green plus blue: enough to tell lighter from darker within one hue.
int brightness(const QColor& colour);

} // namespace art_test

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Reading the compiled-in pictures the way the game does, and comparing their colours.
namespace art_test {

// The picture `name` at 1x or, with scale 2, its "@2x" twin; a null image if it is missing.
// Each picture is decoded once and shared by every check that reads it.
QImage loadPicture(const QString& name, int scale);

// The picture as non-premultiplied 32-bit ARGB, for checks that visit every pixel: rows read
// directly give the same values pixel() does, without its per-call format dispatch.
QImage argbPixels(const QImage& image);

// Row y of an image returned by argbPixels.
inline const QRgb* pixelRow(const QImage& argb, int y)
{
    return reinterpret_cast<const QRgb*>(argb.constScanLine(y));
}

// The largest difference of the red, green and blue channels.
int colourDistance(const QColor& a, const QColor& b);

// The mean colour of the 2 x 2 pixels around the point (x, y) of 1x coordinates, at `scale`.
// Sampling around a point rather than one pixel makes 1x and 2x ask for the same place.
QColor colourAround(const QImage& image, int x, int y, int scale);

// Red plus green plus blue: enough to tell lighter from darker within one hue.
int brightness(const QColor& colour);

// The same for a pixel, without building a QColor.
inline int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

} // namespace art_test

/*
 * Reads the compiled-in pictures through one cache keyed by resource path, so every test that asks
 * for the same file at the same scale shares a single decode. It also gives the tests small colour
 * measures: the largest per-channel difference, a red+green+blue brightness, and a 2 x 2 mean that
 * lets 1x and 2x pictures be sampled at the same 1x point.
 */
#include "PictureSamples.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace art_test {

QImage loadPicture(const QString& name, int scale)
{
    // Decoding is most of what reading a picture costs, and many checks read the same ones.
    static std::map<QString, QImage> decoded;
    const QString suffix = scale == 2 ? QStringLiteral("@2x") : QString();
    const QString path = QStringLiteral(":/pictures/%1%2.png").arg(name, suffix);
    const auto found = decoded.find(path);
    if (found != decoded.end())
        return found->second;
    // A missing file decodes to a null image, which is cached like any other.
    return decoded.emplace(path, QImage(path)).first->second;
}

QImage argbPixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

int colourDistance(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor colourAround(const QImage& image, int x, int y, int scale)
{
    int red = 0, green = 0, blue = 0;
    // At scale 1, point (32, 32) averages pixels 31 and 32 on each axis; at scale 2, pixels 63 and
    // 64, the same spot.
    for (int dy = -1; dy <= 0; ++dy) {
        for (int dx = -1; dx <= 0; ++dx) {
            const QRgb pixel = image.pixel(x * scale + dx, y * scale + dy);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    return {red / 4, green / 4, blue / 4};
}

int brightness(const QColor& colour)
{
    return colour.red() + colour.green() + colour.blue();
}

} // namespace art_test

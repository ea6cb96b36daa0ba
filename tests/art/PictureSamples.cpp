#include "PictureSamples.h"

#include <algorithm>
#include <cstdlib>

namespace art_test {

QImage loadPicture(const QString& name, int scale)
{
    const QString suffix = scale == 2 ? QStringLiteral("@2x") : QString();
    return QImage(QStringLiteral(":/pictures/%1%2.png").arg(name, suffix));
}

int colourDistance(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QColor colourAround(const QImage& image, int x, int y, int scale)
{
    int red = 0, green = 0, blue = 0;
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

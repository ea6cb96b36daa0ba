#include "Rendering.h"

#include "Colours.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace artgen {

QImage render(const Picture& picture, int scale)
{
    QImage image(picture.size * scale, QImage::Format_RGB32);
    image.fill(colours::kScene);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        picture.draw(p);
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

bool writePng(const QImage& image, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QImageWriter writer(path, "png");
    // For PNG, quality 0 asks for the strongest compression; a fixed setting keeps the bytes stable.
    writer.setQuality(0);
    return writer.write(image);
}

} // namespace artgen

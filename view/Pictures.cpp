#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>

namespace glintrow {

namespace {

QString resourcePath(const QString& name, const QString& suffix)
{
    return QStringLiteral(":/pictures/") + name + suffix + QStringLiteral(".png");
}

// The highest ratio of all screens: a window may move to the denser screen later.
bool denseScreen()
{
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

} // namespace

PictureFile pictureFile(const QString& name)
{
    if (denseScreen()) {
        QString twin = resourcePath(name, QStringLiteral("@2x"));
        if (QFile::exists(twin))
            return {std::move(twin), 2.0};
    }
    return {resourcePath(name, QString()), 1.0};
}

QImage readPicture(const PictureFile& file)
{
    QImage picture(file.path);
    if (!picture.isNull())
        picture.setDevicePixelRatio(file.devicePixelRatio);
    return picture;
}

QPixmap loadPicture(const QString& name)
{
    return QPixmap::fromImage(readPicture(pictureFile(name)));
}

} // namespace glintrow

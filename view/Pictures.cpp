#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>

namespace glintrow {

namespace {

QString pictureLanguage;

QString resourcePath(const QString& name, const QString& suffix)
{
    return QStringLiteral(":/pictures/") + name + suffix + QStringLiteral(".png");
}

// The same picture with its words in the picture language, where it has words.
QString letteredPath(const QString& name, const QString& suffix)
{
    if (pictureLanguage.isEmpty())
        return {};
    QString path = resourcePath(pictureLanguage + QLatin1Char('/') + name, suffix);
    return QFile::exists(path) ? path : QString();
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
        const QString suffix = QStringLiteral("@2x");
        if (QString lettered = letteredPath(name, suffix); !lettered.isEmpty())
            return {std::move(lettered), 2.0};
        QString twin = resourcePath(name, suffix);
        if (QFile::exists(twin))
            return {std::move(twin), 2.0};
    }
    if (QString lettered = letteredPath(name, QString()); !lettered.isEmpty())
        return {std::move(lettered), 1.0};
    return {resourcePath(name, QString()), 1.0};
}

void setPictureLanguage(const QString& language)
{
    pictureLanguage = language;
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

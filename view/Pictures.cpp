#include "Pictures.h"

#include <QGuiApplication>

namespace glintrow {

namespace {

QString resourcePath(const QString& name, const QString& suffix)
{
    return QStringLiteral(":/pictures/") + name + suffix + QStringLiteral(".png");
}

} // namespace

QPixmap loadPicture(const QString& name)
{
    // The highest ratio of all screens: a window may move to the denser screen later.
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap twin(resourcePath(name, QStringLiteral("@2x")));
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(2.0);
            return twin;
        }
    }
    return QPixmap(resourcePath(name, QString()));
}

} // namespace glintrow

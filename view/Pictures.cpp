#include "Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <future>
#include <map>
#include <memory>
#include <thread>
#include <vector>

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

struct PictureFile {
    QString path;
    qreal devicePixelRatio;
};

PictureFile pictureFile(const QString& name)
{
    if (denseScreen()) {
        QString twin = resourcePath(name, QStringLiteral("@2x"));
        if (QFile::exists(twin))
            return {std::move(twin), 2.0};
    }
    return {resourcePath(name, QString()), 1.0};
}

// Decodes a list of files in order on its own thread. QImage may be decoded off the GUI thread;
// the pixmap is made on the GUI thread when the picture is taken.
class AheadDecoder {
public:
    explicit AheadDecoder(const QStringList& paths)
    {
        std::vector<std::pair<QString, std::promise<QImage>>> work;
        for (const QString& path : paths) {
            work.emplace_back(path, std::promise<QImage>());
            pending_.emplace(path, work.back().second.get_future());
        }
        worker_ = std::thread([work = std::move(work)]() mutable {
            for (auto& [path, promise] : work)
                promise.set_value(QImage(path));
        });
    }
    ~AheadDecoder() { worker_.join(); }
    AheadDecoder(const AheadDecoder&) = delete;
    AheadDecoder& operator=(const AheadDecoder&) = delete;

    // Each decoded picture is handed out once; a second request loads the file anew.
    bool take(const QString& path, QImage& image)
    {
        const auto found = pending_.find(path);
        if (found == pending_.end())
            return false;
        image = found->second.get();
        pending_.erase(found);
        return true;
    }

private:
    std::map<QString, std::future<QImage>> pending_;
    std::thread worker_;
};

std::unique_ptr<AheadDecoder>& aheadDecoder()
{
    static std::unique_ptr<AheadDecoder> decoder;
    return decoder;
}

} // namespace

QPixmap loadPicture(const QString& name)
{
    const PictureFile file = pictureFile(name);
    QPixmap picture;
    QImage decoded;
    if (aheadDecoder() != nullptr && aheadDecoder()->take(file.path, decoded))
        picture = QPixmap::fromImage(std::move(decoded));
    else
        picture.load(file.path);
    if (!picture.isNull())
        picture.setDevicePixelRatio(file.devicePixelRatio);
    return picture;
}

void decodePicturesAhead(const QStringList& names)
{
    if (aheadDecoder() != nullptr || QCoreApplication::instance() == nullptr)
        return;
    QStringList paths;
    for (const QString& name : names)
        paths << pictureFile(name).path;
    aheadDecoder() = std::make_unique<AheadDecoder>(paths);
}

} // namespace glintrow

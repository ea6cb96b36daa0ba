#pragma once

#include <QObject>
#include <QUrl>

namespace glintrow::monkey {

// Stands in for the desktop's browser while it is the handler of web addresses: counts what the
// game asks it to open, and opens nothing.
class UrlCounter : public QObject {
    Q_OBJECT
public:
    int opened = 0;
    QUrl last;

public slots:
    void open(const QUrl& url)
    {
        ++opened;
        last = url;
    }
};

} // namespace glintrow::monkey

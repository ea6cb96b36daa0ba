#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace glintrow::test {

// Takes the place of the desktop's web browser for as long as it lives: it becomes the handler of
// web addresses, records what the program asks it to open, and opens nothing.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn();
    ~BrowserStandIn() override;
    BrowserStandIn(const BrowserStandIn&) = delete;
    BrowserStandIn& operator=(const BrowserStandIn&) = delete;

    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url);
};

} // namespace glintrow::test

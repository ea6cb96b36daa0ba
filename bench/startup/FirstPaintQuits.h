#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>

// Installed on the application, it quits once the widget named `watched` has been painted for the
// first time and that paint has been flushed to the screen.
class FirstPaintQuits : public QObject {
public:
    explicit FirstPaintQuits(const char* watched) : watched_(QString::fromLatin1(watched)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->objectName() == watched_) {
            seen_ = true;
            // Queued: the paint in progress and its flush finish first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString watched_;
    bool seen_ = false;
};

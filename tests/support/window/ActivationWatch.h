#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Which of the program's windows its widgets last heard became active. On Wayland the toolkit
// marks a window active as soon as the compositor says so, and tells the widgets later, queued;
// How to play and About hide on that later notice. A test that opens windows one after another
// waits for it, so that a late notice cannot hide the next window.
class ActivationWatch : public QObject {
public:
    ActivationWatch() { qApp->installEventFilter(this); }

    QPointer<QWidget> activated;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            activated = static_cast<QWidget*>(watched);
        return QObject::eventFilter(watched, event);
    }
};

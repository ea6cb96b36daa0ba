/*
 * Drops every Alt or Meta shortcut override that did not come from the window system, so a delayed
 * copy cannot arm the menu bar again; the real one passes at each widget on its way up.
 */
#include "MenuBarAltGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace glintrow {

namespace {
bool isAltOverride(const QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}
} // namespace

MenuBarAltGuard::MenuBarAltGuard(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool MenuBarAltGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Every override is followed by its key press, which ends its way up.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        realOverride_ = nullptr;
    if (isAltOverride(event)) {
        // Only its first delivery is spontaneous; later stops are matched by pointer.
        if (event->spontaneous())
            realOverride_ = event;
        else if (event != realOverride_)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glintrow

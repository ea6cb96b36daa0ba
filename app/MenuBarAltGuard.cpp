#include "MenuBarAltGuard.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace glintrow {

MenuBarAltGuard::MenuBarAltGuard(QMenuBar* bar) : QObject(bar), bar_(bar)
{
    // The menu bar marks its first menu when Alt puts it in keyboard mode, as it does for the
    // pointer and for arrows along it.
    connect(bar_, &QMenuBar::hovered, this, [this] { sinceOpened_.start(); });
    bar_->window()->installEventFilter(this);
}

bool MenuBarAltGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_->window() && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta) && bar_->hasFocus() &&
            sinceOpened_.isValid() && sinceOpened_.elapsed() < kCopyWindowMs)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glintrow

#include "Speech.h"

#include "AccessibleRole.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>

namespace glintrow {

Speech::Speech(QWidget* window) : QObject(window), notification_(new QLabel(window))
{
    // Empty and of no size, it paints nothing and takes no click; it is never hidden again once
    // shown, so a tool sees each phrase come into sight.
    notification_->setObjectName(QStringLiteral("spokenNotification"));
    notification_->setGeometry(0, 0, 0, 0);
    notification_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(notification_, QAccessible::Notification);
    notification_->hide();
}

// The description route needs the object that a screen reader follows: the focus of the active
// window, with no menu open over it. Elsewhere a notification says it, with its role word before.
void Speech::say(const QString& phrase)
{
    emit said(phrase);
    if (!QAccessible::isActive())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->isActiveWindow() && QApplication::activePopupWidget() == nullptr &&
        sayFromFocus(focus, phrase))
        return;
    notification_->setAccessibleName(phrase);
    notification_->hide();
    notification_->show();
}

// The AT-SPI signal for a changed description, carrying the text itself; Qt 6.4 sends this signal
// with a reference to the object instead, which Orca cannot speak. It must come from the
// connection and object path of Qt's own bridge, which are internals of Qt: the connection named
// "a11y" and the path of the object's unique id. If a later Qt changes them, Orca stays silent, and
// the test with Orca fails.
bool sayFromFocus(QWidget* focus, const QString& phrase)
{
    const QDBusConnection bridge(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
    if (!bridge.isConnected() || accessible == nullptr)
        return false;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
    const auto sendDescription = [&bridge, &path](const QString& description) {
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                         QStringLiteral("PropertyChange"));
        signal << QStringLiteral("accessible-description") << 0 << 0
               << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
        return bridge.send(signal);
    };
    // The empty description that follows is not spoken; it puts back what tools keep of the
    // object's description, so the phrase is not read again when the focus next comes here.
    return sendDescription(phrase) && sendDescription(QString());
}

} // namespace glintrow

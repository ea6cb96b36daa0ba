#include "WindowSetUp.h"

#include "AccessibleRole.h"
#include "Pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace glintrow {

namespace {

// Watching which window gains the activation, rather than this one losing it, also catches the
// return from another application straight into the main window: this window was deactivated
// long before, when the user left, and gets no second notice.
class HideWhenOwnWindowActivated : public QObject {
public:
    explicit HideWhenOwnWindowActivated(QWidget* window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched != m_window && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && m_window->isVisible())
            m_window->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
};

} // namespace

void setUpSecondaryWindow(QWidget* window, const SecondaryWindowTraits& traits)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleRole(window, traits.role);
    window->setWindowTitle(traits.title);
    window->setAccessibleName(traits.title);
    window->setWindowIcon(QIcon(loadPicture(traits.icon)));
    if (traits.hidesWhenOwnWindowActivated)
        new HideWhenOwnWindowActivated(window);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - window->size();
    // The client area, not the frame: the frame's size is known only once the window is shown.
    // An odd pixel of room goes below and to the right, as QRect::center() rounds; QStyle's
    // alignedRect would put it above and to the left.
    window->setGeometry(
        QRect(available.topLeft() + QPoint(room.width() / 2, room.height() / 2), window->size()));
}

} // namespace glintrow

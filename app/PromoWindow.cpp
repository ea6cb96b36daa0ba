#include "PromoWindow.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "Publisher.h"
#include "SpokenPhrases.h"
#include "WidgetColours.h"
#include "WindowSetUp.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace glintrow {

namespace {

constexpr int kMargin = 8;

QLabel* captionLabel(const QString& tagline, QWidget* parent)
{
    auto* label = new QLabel(tagline, parent);
    label->setObjectName(QStringLiteral("caption"));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(15.75);
    label->setFont(font);
    setColours(label, {{QPalette::WindowText, Qt::red}});
    return label;
}

PictureBox* pictureBox(const char* picture, QWidget* parent)
{
    auto* box = new PictureBox(parent, QStringLiteral("picture"), loadPicture(QString::fromUtf8(picture)),
                               PromoWindow::kPictureSize);
    box->setFixedSize(PromoWindow::kPictureSize);
    return box;
}

// A click is a left-button release over the widget that took the press.
bool isClickOn(const QWidget* widget, const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

bool isActivationKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
}

} // namespace

// A tool window stays off the taskbar; the fixed-size layout makes the frame non-resizable.
PromoWindow::PromoWindow(const publisher::OtherGame& game)
    : QWidget(nullptr, secondaryWindowFlags(Qt::Tool)), m_caption(captionLabel(tr(game.tagline), this)),
      m_picture(pictureBox(game.picture, this))
{
    const QString title = QString::fromUtf8(game.title);
    setColours(this, {{QPalette::Window, Qt::black}});
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_caption, 0, Qt::AlignHCenter);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);

    // The caption is the link to the web site for the keyboard too: it takes the focus, which
    // shows nothing on it, and Return or Space opens the site.
    setAccessibleRole(m_caption, QAccessible::Link);
    m_caption->setAccessibleName(m_caption->text());
    m_caption->setFocusPolicy(Qt::TabFocus);
    m_caption->setFocus();
    setAccessibleRole(m_picture, QAccessible::Graphic);
    m_picture->setAccessibleName(spoken::promoPicture(title));

    m_caption->installEventFilter(this);
    m_picture->installEventFilter(this);
    adjustSize();
    // It stays when the main window becomes active again, unlike How to play and About.
    setUpSecondaryWindow(
        this, {.title = title, .role = QAccessible::Window, .icon = QStringLiteral("icon_window")});
}

bool PromoWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool opens = ((watched == m_caption || watched == m_picture) &&
                        isClickOn(static_cast<QWidget*>(watched), event)) ||
                       (watched == m_caption && isActivationKey(event));
    if (opens) {
        // The address is a constant handed to the desktop, never to a shell.
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(publisher::kWebUrl)));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace glintrow

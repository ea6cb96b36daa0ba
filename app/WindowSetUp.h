#pragma once

#include <QAccessible>
#include <QString>
#include <Qt>

class QWidget;

namespace glintrow {

// The frame of How to play, About and the promotional windows: a title and a close box only.
// `Qt::Tool` keeps a window off the taskbar, `Qt::Window` gives it an entry there.
constexpr Qt::WindowFlags secondaryWindowFlags(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// What tells one secondary window from another.
struct SecondaryWindowTraits {
    QString title; // the caption, which is also the name a screen reader says
    QAccessible::Role role = QAccessible::Window;
    QString icon; // the picture's name
    // Hides when another window of this program becomes active, as a pop-up does, but stays when
    // the player switches to another application.
    bool hidesWhenOwnWindowActivated = false;
};

// What every secondary window does alike: it deletes itself on close, Escape closes it, and it
// opens centred on its screen. Call it last in the window's constructor, once the window has its
// size.
void setUpSecondaryWindow(QWidget* window, const SecondaryWindowTraits& traits);

// Places `window` so that its client area is centred on its screen.
void centreOnScreen(QWidget* window);

} // namespace glintrow

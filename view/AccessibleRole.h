#pragma once

#include <QAccessible>

class QWidget;

namespace glintrow {

// Tells assistive tools what `widget` is where its class alone does not say it: a plain widget
// that is a window, a picture that is a message.
//
// Such a widget is also reported as not showing while visible siblings stacked above it cover it
// whole, so a screen reader does not take what lies beneath the boards for what is shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// True when the visible siblings stacked above `widget` cover every pixel of it.
bool isCoveredBySiblings(const QWidget* widget);

// Tells assistive tools of a change to `widget` that the toolkit does not report on its own.
// Nothing is worked out while no tool listens.
void tellAssistiveTools(QWidget* widget, QAccessible::Event event);

} // namespace glintrow

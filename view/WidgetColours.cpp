/*
 * Overrides the listed palette roles of one widget and keeps the rest.
 */
#include "WidgetColours.h"

#include <QWidget>

namespace glintrow {

void setColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    // A role listed twice takes its last colour.
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace glintrow

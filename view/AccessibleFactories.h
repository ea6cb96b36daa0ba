#pragma once

#include <QAccessible>

namespace glintrow {

// The game's own accessible interfaces, each beside the widget it describes: a widget given a role
// (AccessibleRole.cpp) and a board's cell (CellWidget.cpp).
QAccessibleInterface* roleAccessibleFactory(const QString& className, QObject* object);
QAccessibleInterface* cellAccessibleFactory(const QString& className, QObject* object);

// Puts both before the toolkit's own, once for the process. Whatever makes such a widget calls it
// first; later calls do nothing.
void installAccessibleFactories();

} // namespace glintrow

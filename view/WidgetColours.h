#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace glintrow {

// Gives `widget` the colours listed, each for its role; the roles not listed keep the colours the
// widget had.
void setColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

} // namespace glintrow

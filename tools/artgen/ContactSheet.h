#pragma once

#include "Catalogue.h"

#include <QImage>

#include <vector>

namespace artgen {

// All pictures side by side for review, each at 1x and at 2x with its name and size below it.
QImage contactSheet(const std::vector<Picture>& pictures);

} // namespace artgen

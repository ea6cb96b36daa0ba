#pragma once

#include <QImage>

namespace artgen {

// The shapes set for review as colour-blind players see it: the six pieces with their glyphs,
// plain and selected, in a row for normal vision, deuteranopia, protanopia, tritanopia (Machado,
// Oliveira and Fernandes 2009, full severity, applied in linear RGB) and greyscale (relative
// luminance).
QImage visionSheet();

} // namespace artgen

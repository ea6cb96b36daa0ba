#pragma once

#include <array>

class QPainter;

namespace artgen {

// The desktop's icon sizes for the application icon.
inline constexpr std::array<int, 8> kHicolorSizes{16, 24, 32, 48, 64, 128, 256, 512};

// The selected blue piece, the game's emblem, filling a square of `size` pixels. The tile's
// frame grows with the icon but never drops below one pixel.
void drawIconMotif(QPainter& p, int size);

} // namespace artgen

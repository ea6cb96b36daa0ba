#pragma once

namespace glintrow::test {

// The first level whose boards are `side` cells square, 3 to 6.
int firstLevelOfSide(int side);

} // namespace glintrow::test

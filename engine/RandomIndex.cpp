#include "RandomIndex.h"

#include <cmath>

namespace glintrow {

int randomIndex(int k, float r)
{
    // The product in double and the default rounding mode (half to even) give the end entries
    // half the weight of the others, the distribution the scramble is tuned for.
    return static_cast<int>(std::nearbyint(static_cast<double>(k) * static_cast<double>(r)));
}

} // namespace glintrow

/*
 * Centres the scene in the client area, then places each coordinate on a whole pixel.
 */
#include "SceneLayout.h"

#include <cmath>

namespace glintrow {

SceneOrigin centredSceneOrigin(float sClientWidth, float sClientHeight, float sPicBackWidth,
                               float sPicBackHeight)
{
    return {(sClientWidth - sPicBackWidth) / 2.0f, (sClientHeight - sPicBackHeight) / 2.0f};
}

int placedPixel(float coordinate)
{
    // Floor, not truncation: -2.5 gives -3, not -2.
    return static_cast<int>(std::floor(coordinate));
}

} // namespace glintrow

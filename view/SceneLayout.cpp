#include "SceneLayout.h"

#include <cmath>

namespace glintrow {

namespace {
constexpr float kLeftOffsetTwips = 65.0f;
constexpr float kTopOffsetTwips = 370.0f;
} // namespace

SceneOrigin centredSceneOrigin(float sMainWindth, float sMainHeight, float sPicBackWidth,
                               float sPicBackHeight)
{
    return {(sMainWindth - sPicBackWidth) / 2.0f - kLeftOffsetTwips,
            (sMainHeight - sPicBackHeight) / 2.0f - kTopOffsetTwips};
}

int twipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

} // namespace glintrow

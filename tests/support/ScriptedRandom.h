#pragma once

#include "RandomSource.h"

#include <deque>
#include <random>

namespace glintrow::test {

// Returns the queued draws first, then a fixed pseudo-random sequence, so every run is the same.
class ScriptedRandom : public RandomSource {
public:
    std::deque<float> queued;
    int reseeds = 0;
    int draws = 0;

    void reseedFromClock() override { ++reseeds; }
    float draw() override
    {
        ++draws;
        if (queued.empty())
            return std::uniform_real_distribution<float>(0.0f, 1.0f)(fallback_);
        const float r = queued.front();
        queued.pop_front();
        return r;
    }

private:
    std::minstd_rand fallback_{12345};
};

} // namespace glintrow::test

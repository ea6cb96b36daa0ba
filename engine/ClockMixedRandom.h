#pragma once

#include "RandomSource.h"

#include <cstdint>

namespace glintrow {

// The program's random source: a SplitMix64 sequence whose re-seed folds the clock into the
// running state, so re-seeds within one clock tick still lead to different draws.
class ClockMixedRandom : public RandomSource {
public:
    using Clock = std::uint64_t (*)();

    static std::uint64_t steadyClockNanoseconds();

    explicit ClockMixedRandom(Clock clock = &steadyClockNanoseconds);
    ClockMixedRandom(std::uint64_t seed, Clock clock);

    void reseedFromClock() override;
    float draw() override;

private:
    std::uint64_t next();

    Clock clock_;
    std::uint64_t state_;
};

} // namespace glintrow

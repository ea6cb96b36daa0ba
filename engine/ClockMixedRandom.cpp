#include "ClockMixedRandom.h"

#include <chrono>

namespace glintrow {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t ClockMixedRandom::steadyClockNanoseconds()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

ClockMixedRandom::ClockMixedRandom(Clock clock) : ClockMixedRandom(clock(), clock) {}

ClockMixedRandom::ClockMixedRandom(std::uint64_t seed, Clock clock) : clock_(clock), state_(mix(seed)) {}

void ClockMixedRandom::reseedFromClock()
{
    // Mixed into the state, never replacing it: the same clock reading twice still moves on.
    state_ = mix(state_ ^ clock_()) + kGoldenGamma;
}

float ClockMixedRandom::draw()
{
    // 24 bits fill a float's mantissa exactly, so the largest draw is 1 - 2^-24, never 1.0f.
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(next() >> 40) * kTwoToMinus24;
}

std::uint64_t ClockMixedRandom::next()
{
    state_ += kGoldenGamma;
    return mix(state_);
}

} // namespace glintrow

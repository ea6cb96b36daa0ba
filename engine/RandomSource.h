#pragma once

namespace glintrow {

// The only door randomness comes in by, so tests can script every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the system clock into the state; it never restarts the sequence from the clock alone.
    virtual void reseedFromClock() = 0;
    // The next value, uniform in [0, 1).
    virtual float draw() = 0;
};

} // namespace glintrow

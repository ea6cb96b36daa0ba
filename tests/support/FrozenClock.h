#pragma once

#include <cstdint>

namespace glintrow::test {

// A clock that never moves, for ClockMixedRandom: the scramble re-seeds from the clock before every
// step, so with this clock a seed's game is the same on every run.
inline std::uint64_t frozenClock()
{
    return 0;
}

} // namespace glintrow::test

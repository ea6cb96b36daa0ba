/*
 * Checks the random source built from a seed and a frozen clock. Draws stay in [0, 1) under
 * frequent re-seeding. Re-seeding twice within one clock tick still changes the next draw.
 * Re-seeding folds the clock into each source's own state rather than replacing it, so two seeds
 * still differ afterwards.
 */
#include "ClockMixedRandom.h"
#include "FrozenClock.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace glintrow;
using glintrow::test::frozenClock;

namespace {

TEST(ClockMixedRandom, drawsStayInTheHalfOpenUnitInterval)
{
    // Three different seeds, so a range failure is not tied to one starting state.
    for (const std::uint64_t seed : {1ull, 42ull, 0x9E3779B97F4A7C15ull}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ClockMixedRandom random(seed, &frozenClock);
        for (int k = 0; k < 100'000; ++k) {
            // Re-seeding on every seventh draw mixes clock re-seeds in among plain draws.
            if (k % 7 == 0)
                random.reseedFromClock();
            const float r = random.draw();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
        }
    }
}

// The scramble re-seeds before every step, many times within one clock tick.
TEST(ClockMixedRandom, reseedsWithinOneClockTickStillGiveNewDraws)
{
    ClockMixedRandom random(42, &frozenClock);
    random.reseedFromClock();
    const float first = random.draw();
    random.reseedFromClock();
    EXPECT_NE(random.draw(), first);
}

TEST(ClockMixedRandom, aReseedMixesTheClockIntoTheStateRatherThanRestarting)
{
    ClockMixedRandom one(1, &frozenClock);
    ClockMixedRandom two(2, &frozenClock);
    one.reseedFromClock();
    two.reseedFromClock();
    EXPECT_NE(one.draw(), two.draw());
}

} // namespace

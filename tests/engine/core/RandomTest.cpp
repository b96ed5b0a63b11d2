/*
 * Checks that each context has a random generator of its own, started from its starter's state.
 * Eight draws serve as the fingerprint of a stream.
 */
#include "engine/core/Random.hpp"

#include "engine/context/Context.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Context;
using engine::Random;

std::vector<int> draws(Random& random) {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
        out.push_back(random.range(0, 1000));
    return out;
}

TEST(RandomTest, EachGameDrawsFromItsOwnGeneratorStartedWhereItsStartersStands) {
    Context starter(nullptr);
    starter.get<Random>().seed(42);
    Context a(&starter), b(&starter);
    // A separate generator with the same seed supplies the expected numbers without touching any
    // context.
    Random seeded;
    seeded.seed(42);
    const std::vector<int> expected = draws(seeded);

    Random& first = a.get<Random>();
    const std::vector<int> firstDraws = draws(first);
    // The first game's draws take nothing from the second's stream or the starter's.
    EXPECT_EQ(firstDraws, expected);
    EXPECT_EQ(draws(b.get<Random>()), expected);
    // The starter draws last, so the two contexts above met its generator still unmoved.
    EXPECT_EQ(draws(starter.get<Random>()), expected);

    // While a is current, the global generator is the one a owns.
    const Context::Scope scope(a);
    EXPECT_EQ(&Random::global(), &first);
}

} // namespace

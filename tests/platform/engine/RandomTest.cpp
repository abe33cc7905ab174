// The engine's random source: a seed fixes every draw after it, and each draw stays in its range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/engine/Random.h"

using plat::engine::Random;

namespace {

std::vector<double> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Value());
        out.push_back(Random::Range(-1000, 1000));
    }
    return out;
}

TEST(Random, ASeedRepeatsEveryDrawAndAnotherSeedGivesOthers) {
    const auto first = Draws(7);
    EXPECT_EQ(Draws(7), first);
    EXPECT_NE(Draws(8), first);
    // Unseeded, the source starts from the machine's entropy, not from the last seed.
    Random::Unseed();
    std::vector<double> unseeded;
    for (int i = 0; i < 50; ++i) {
        unseeded.push_back(Random::Value());
        unseeded.push_back(Random::Range(-1000, 1000));
    }
    EXPECT_NE(unseeded, first);
}

TEST(Random, DrawsStayInTheirRangeAndReachBothEnds) {
    Random::Seed(1);
    const struct {
        int min, max;
    } ranges[] = {{0, 3}, {1, 10000}, {-5, 5}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            seen.insert(v);
        }
        // A small range is covered end to end.
        if (r.max - r.min <= 10) {
            EXPECT_EQ(*seen.begin(), r.min);
            EXPECT_EQ(*seen.rbegin(), r.max - 1);
        }
    }
    const int whole = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(whole, INT_MAX);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -4), 4);
    for (int i = 0; i < 1000; ++i) {
        const double v = Random::Value();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

}  // namespace

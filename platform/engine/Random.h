#pragma once
// The engine's one source of random numbers. Every random choice of the game draws from it: the cohort pick,
// shuffles, the default user name, the ad network's fill and revenue, autoplay. Unseeded (as a run starts)
// it begins from the machine's entropy, so runs differ; Seed(n) restarts it, after which every draw repeats
// exactly, whatever the machine: the --seed option and the test fixtures use it. Main thread only.
#include <cstdint>

namespace plat::engine {

class Random {
public:
    // A whole number in [minInclusive, maxExclusive), every value equally likely; minInclusive when the range
    // is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [0, 1).
    static double Value();

    // Restarts the source from the seed.
    static void Seed(std::uint64_t seed);
    // Restarts it from the machine's entropy, as an unseeded run has it.
    static void Unseed();
};

}  // namespace plat::engine

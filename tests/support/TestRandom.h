#pragma once
// The seed the test fixtures start the engine's random source from, so that every test that draws (cohorts,
// shuffles, default user names, the ad network) sees the same numbers on every run.
#include <cstdint>

#include "platform/engine/Random.h"

namespace testsupport {

inline constexpr std::uint64_t TestSeed = 20240613;

inline void SeedTestRandom() { plat::engine::Random::Seed(TestSeed); }

}  // namespace testsupport

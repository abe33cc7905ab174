#pragma once
// Where the service stand-ins draw their random numbers (an ad network's fill, its revenue values): the
// engine's one source (plat::engine::Random), so that a seeded run repeats exactly; tests may put their own
// source in.
#include <cstdint>
#include <functional>

namespace plat::services {

class ServiceRandom {
public:
    // A number in [0, 1).
    static double Uniform01();
    // A number in [low, high).
    static double Range(double low, double high);

    // Restarts the engine's source from a seed.
    static void Seed(std::uint64_t seed);
    // Replaces the source (none: the engine's again).
    static void SetSource(std::function<double()> uniform01);
};

}  // namespace plat::services

#include "platform/engine/Random.h"

#include <random>

namespace plat::engine {
namespace {

// The generator's algorithm is fixed by the standard; the draws below are our own arithmetic rather than the
// library's distributions (whose algorithms are left to each library), so a seed gives the same numbers with
// any standard library.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws above the largest multiple of the span are thrown away, so that no value is favoured.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

double Random::Value() {
    // The top 53 bits, the precision of a double, scaled into [0, 1).
    return static_cast<double>(Generator()() >> 11) * 0x1.0p-53;
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

void Random::Unseed() { Generator().seed(std::random_device{}()); }

}  // namespace plat::engine

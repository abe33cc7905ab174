/*
 * Draws uniform numbers from a replaceable function held in a static, or from the engine's source
 * while that function is empty. Ranges scale the same draw, so a replaced source steers both;
 * seeding reaches only the engine's source.
 */
#include "platform/services/ServiceRandom.h"

#include "platform/engine/Random.h"

namespace plat::services {
namespace {

// A source a test put in; none: the engine's.
std::function<double()>& Custom() {
    static std::function<double()> custom;
    return custom;
}

}  // namespace

double ServiceRandom::Uniform01() {
    if (Custom()) return Custom()();
    return engine::Random::Value();
}

double ServiceRandom::Range(double low, double high) { return low + (high - low) * Uniform01(); }

void ServiceRandom::Seed(std::uint64_t seed) { engine::Random::Seed(seed); }

void ServiceRandom::SetSource(std::function<double()> uniform01) { Custom() = std::move(uniform01); }

}  // namespace plat::services

#include "platform/services/ServiceRandom.h"

#include <random>

namespace plat::services {
namespace {

struct Source {
    std::mt19937_64 engine{std::random_device{}()};
    std::function<double()> custom;
};

Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

double ServiceRandom::Uniform01() {
    auto& s = TheSource();
    if (s.custom) return s.custom();
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}

double ServiceRandom::Range(double low, double high) { return low + (high - low) * Uniform01(); }

void ServiceRandom::Seed(std::uint64_t seed) { TheSource().engine.seed(seed); }

void ServiceRandom::SetSource(std::function<double()> uniform01) { TheSource().custom = std::move(uniform01); }

}  // namespace plat::services

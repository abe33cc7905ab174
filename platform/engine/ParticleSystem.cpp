/*
 * Moves a list of particles through time and adds new ones while an emission cycle is open. Update
 * hands the frame's time to Simulate, which first advances and drops the existing particles and
 * then emits what the rate owes. Play and each new loop cycle add a burst through the same Emit,
 * which enforces the particle limit. Colour and size are not stored but computed from a particle's
 * age when asked for.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace plat::engine {
namespace {

// "#rrggbbaa" or "#rrggbb" (opaque).
void ReadHexColor(const nlohmann::json& p, const char* key, Color& target) {
    auto it = p.find(key);
    if (it == p.end()) return;
    const std::optional<Color> colour = Color::Parse(it->is_string() ? it->get<std::string>() : std::string());
    if (!colour) throw FormatException("\"" + std::string(key) + "\" must be \"#rrggbbaa\"");
    target = *colour;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::deltaTime())); }

void ParticleSystem::Play() {
    // A second call while emitting must not restart the cycle or repeat the burst. After Stop, a
    // new call starts at zero, and particles still in flight stay.
    if (emitting_) return;
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        // The velocity changes before the position, so the new speed already counts in this step:
        // with gravity 10, dt 0.1 and no speed, y velocity becomes -1 and the particle drops 0.1.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.age += dt;
    }
    // Dropping the expired ones before emission makes room under MaxParticles for the new ones,
    // which start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    // The rate runs only inside the duration; a loop starts the next cycle with its burst where this one ends.
    double left = dt;
    // With duration 1, rate 10, loop set, elapsed 0.8 and a step of 0.5, the first pass uses 0.2
    // and owes 2 particles, the burst follows, and the second pass uses 0.3 and owes 3.
    while (left > 0 && emitting_) {
        // Without a positive duration no time is consumed; the branch below then ends the
        // emission, which also ends this loop.
        const double inCycle = duration > 0 ? std::min(left, static_cast<double>(duration) - elapsed_) : 0;
        owed_ += std::max(static_cast<double>(rate), 0.0) * inCycle;
        // The limit is applied before the cast, so a huge debt cannot overflow the int. The
        // fraction stays owed: 2.7 emits 2 and carries 0.7.
        const int whole = static_cast<int>(std::min(owed_, static_cast<double>(MaxParticles)));
        owed_ -= whole;
        Emit(whole);
        elapsed_ += inCycle;
        left -= inCycle;
        if (duration <= 0 || elapsed_ >= duration) {
            if (loop && duration > 0) {
                elapsed_ = 0;
                Emit(burst);
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed, since the caller has already taken
    // them off the debt.
    for (int i = 0; i < count && particles_.size() < MaxParticles; ++i) {
        const float radians = Draw(angle) * std::numbers::pi_v<float> / 180.0f;
        const float s = Draw(speed);
        // 0 degrees points up; angles grow counter-clockwise.
        particles_.push_back(Particle{{0, 0}, {-std::sin(radians) * s, std::cos(radians) * s}, 0,
                                      std::max(Draw(lifetime), 0.0f)});
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    // A lifetime of zero would divide by zero, so such a particle counts as being at its end.
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return {Lerp(colorStart.r, colorEnd.r, t), Lerp(colorStart.g, colorEnd.g, t), Lerp(colorStart.b, colorEnd.b, t),
            Lerp(colorStart.a, colorEnd.a, t)};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return std::max(Lerp(size.x, size.y, t), 0.0f);
}

float ParticleSystem::Draw(Vector2 range) {
    // Equal ends give a fixed value, so {1, 1} yields 1 whatever the random number is.
    return range.x + (range.y - range.x) * static_cast<float>(Random::Value());
}

void ParticleSystem::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "playOnAwake", playOnAwake);
    JsonProperties::Read(p, "duration", duration);
    JsonProperties::Read(p, "loop", loop);
    JsonProperties::Read(p, "rate", rate);
    JsonProperties::Read(p, "burst", burst);
    JsonProperties::Read(p, "lifetime", lifetime);
    JsonProperties::Read(p, "speed", speed);
    JsonProperties::Read(p, "angle", angle);
    JsonProperties::Read(p, "gravity", gravity);
    JsonProperties::Read(p, "size", size);
    ReadHexColor(p, "colorStart", colorStart);
    ReadHexColor(p, "colorEnd", colorEnd);
    JsonProperties::Read(p, "sprite", spritePath);
    JsonProperties::Read(p, "sortingOrder", sortingOrder);
    // Thrown from a template build, this message gets the object's name and component type added
    // in ObjectTemplate::Build.
    if (burst < 0) throw FormatException("\"burst\" must not be negative");
}

}  // namespace plat::engine

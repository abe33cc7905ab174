#pragma once
// An emitter of short-lived particles drawn by the renderer like sprites: at its start it emits a burst, then
// `rate` particles per second for `duration` seconds (again and again while `loop` is set). Each particle
// leaves the emitter's origin in a direction drawn from `angle` (degrees, 0 = up, counter-clockwise) at a
// speed drawn from `speed`, falls with `gravity`, and lives for a time drawn from `lifetime`; over that life
// its size goes from size[0] to size[1] and its colour from colorStart to colorEnd.
//
// Particles live in the emitter's own space and move with it, so an effect hosted in a UI graph at scale 100
// flies in UI pixels exactly as it flies in world units in the scene. An emitter without a sprite draws a
// soft round dot.
//
// Properties in scene files and object templates: "playOnAwake", "duration", "loop", "rate", "burst",
// "lifetime" [min, max], "speed" [min, max], "angle" [min, max], "gravity", "size" [start, end],
// "colorStart" and "colorEnd" ("#rrggbbaa" or "#rrggbb"), "sprite" (asset path; the resource layer resolves
// it when it instantiates a template), "sortingOrder".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Vector2.h"

namespace plat::engine {

class ParticleSystem final : public Component {
public:
    // A runaway rate or burst stops here rather than eating the frame.
    static constexpr std::size_t MaxParticles = 1000;

    struct Particle {
        Vector2 position;  // in the emitter's local space
        Vector2 velocity;  // local units per second
        float age = 0;
        float lifetime = 1;
    };

    bool playOnAwake = true;
    float duration = 1;
    bool loop = false;
    float rate = 10;
    int burst = 0;
    Vector2 lifetime{1, 1};
    Vector2 speed{1, 1};
    Vector2 angle{0, 0};
    float gravity = 0;
    Vector2 size{0.1f, 0.1f};
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    std::string spritePath;
    // Null: the renderer's soft dot.
    std::shared_ptr<const Sprite> sprite;
    int sortingOrder = 0;

    // Starts emitting from the beginning of the duration with a burst; nothing while it is playing already.
    void Play();
    // Stops emitting; the particles in flight live out their lives.
    void Stop();
    // Removes every particle in flight.
    void Clear();
    // Emitting, or particles still in flight.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

    // Advances the emitter and its particles by dt seconds (the frame does it with the frame's game time).
    void Simulate(float dt);

    // The particle's colour and edge length at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

protected:
    void Awake() override;
    void Update() override;
    void LoadProperties(const nlohmann::json& properties) override;

private:
    void Emit(int count);
    // A value of the range, from the engine's random source.
    float Draw(Vector2 range);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    // Kept in double so that a long run of small frames adds up to the whole particles it owes.
    double elapsed_ = 0;
    // Fractions of a particle owed by the rate, carried from frame to frame.
    double owed_ = 0;
};

}  // namespace plat::engine

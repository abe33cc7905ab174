// The particle emitter: what it emits when, where its particles go, how they look over their lives, and how a
// template describes it.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"

using namespace plat::engine;

namespace {

using ParticleSystemTest = enginetest::EngineFixture;

// An emitter made in code wakes (and so plays) as it is added: stopped here so that each test plays it itself.
ParticleSystem& Emitter() {
    // The tests go on using the returned reference after this local handle is gone, so they rely
    // on the engine, not on the handle, to keep the object alive.
    auto object = SceneObject::Create("emitter");
    auto& system = object->AddComponent<ParticleSystem>();
    system.Stop();
    return system;
}

// The expected counts are burst plus rate times emitting time. With rate 20, half a second gives
// 10; a run of 2 s still gives only 5 + 20 = 25, since emission ends at the duration of 1 s. The
// loop bursts at 0, 1 and 2 s, so 4 * 3, plus 10 * 2.5 = 25 from the rate. A duration of 0 leaves
// no time for the rate and no cycle to repeat, even with loop set.
TEST_F(ParticleSystemTest, BurstAtStartThenRateForTheDuration) {
    struct Case {
        const char* name;
        int burst;
        float rate, duration;
        bool loop;
        float run;          // seconds simulated after Play, in steps of 0.05 s
        std::size_t alive;  // particles in flight then (every lifetime outlasts the run)
        bool emitting;
    } cases[] = {
        {"burst only", 12, 0, 1, false, 0.5f, 12, true},
        {"rate inside the duration", 0, 20, 1, false, 0.5f, 10, true},
        {"rate stops at the duration", 5, 20, 1, false, 2, 25, false},
        {"a loop bursts again each cycle", 4, 10, 1, true, 2.5f, 4 * 3 + 25, true},
        {"no duration: the burst alone", 3, 50, 0, true, 1, 3, false},
    };
    for (const auto& c : cases) {
        // A fresh emitter for each case, so no particles or elapsed time carry over from the one
        // before.
        auto& s = Emitter();
        s.burst = c.burst;
        s.rate = c.rate;
        s.duration = c.duration;
        s.loop = c.loop;
        s.lifetime = {100, 100};
        s.Play();
        // Adding 0.05f repeatedly gathers rounding error, so t may end a hair below c.run. The
        // 1e-4 margin keeps that from adding one more step, which would shift the counts: a run of
        // 0.5 is exactly 10 steps.
        for (float t = 0; t + 1e-4f < c.run; t += 0.05f) s.Simulate(0.05f);
        EXPECT_EQ(s.particleCount(), c.alive) << c.name;
        EXPECT_EQ(s.isEmitting(), c.emitting) << c.name;
    }
}

TEST_F(ParticleSystemTest, PlayWhilePlayingDoesNotBurstAgainAndStoppedParticlesLiveOut) {
    auto& s = Emitter();
    s.burst = 10;
    s.rate = 0;
    s.lifetime = {1, 1};
    s.Play();
    // The second call must change nothing: 10 particles, not 20.
    s.Play();
    EXPECT_EQ(s.particleCount(), 10u);
    s.Stop();
    // Half of the 1 s lifetime: stopping ends emission only, and the system counts as playing
    // while particles are in flight.
    s.Simulate(0.5f);
    EXPECT_EQ(s.particleCount(), 10u);
    EXPECT_TRUE(s.isPlaying());
    // 1.1 s in total, past the lifetime, so the last particle dies and playing ends with it.
    s.Simulate(0.6f);
    EXPECT_EQ(s.particleCount(), 0u);
    EXPECT_FALSE(s.isPlaying());
    // Played again once it has ended: a new burst.
    s.Play();
    EXPECT_EQ(s.particleCount(), 10u);
    s.Clear();
    EXPECT_EQ(s.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, DirectionSpeedAndGravity) {
    struct Case {
        float angle, gravity;
        Vector2 expected;  // after 1 s at speed 2, in steps of 0.01 s
    } cases[] = {
        {0, 0, {0, 2}},     // 0 degrees is up
        {90, 0, {-2, 0}},   // counter-clockwise: 90 is left
        {-90, 0, {2, 0}},
        {0, 4, {0, 0}},     // 2 t - 4 t^2 / 2 at t = 1
    };
    for (const auto& c : cases) {
        auto& s = Emitter();
        s.burst = 1;
        s.rate = 0;
        // Equal ends leave the random draw one possible value, which makes speed, angle and
        // lifetime exact here.
        s.speed = {2, 2};
        s.angle = {c.angle, c.angle};
        s.gravity = c.gravity;
        s.lifetime = {5, 5};
        s.Play();
        for (int i = 0; i < 100; ++i) s.Simulate(0.01f);
        ASSERT_EQ(s.particleCount(), 1u);
        // Moving in steps is not exact under gravity: at 4 units/s^2 and 0.01 s steps the position
        // is off by about 4 * 0.01 / 2 = 0.02 after a second, so the tolerance is 0.03.
        EXPECT_NEAR(s.particles()[0].position.x, c.expected.x, 0.03f) << c.angle;
        EXPECT_NEAR(s.particles()[0].position.y, c.expected.y, 0.03f) << c.angle << " gravity " << c.gravity;
    }
}

TEST_F(ParticleSystemTest, DrawsStayInsideTheirRanges) {
    auto& s = Emitter();
    s.burst = 200;
    s.lifetime = {0.5f, 2};
    s.speed = {1, 3};
    s.angle = {-30, 30};
    // Nothing is simulated after this, so the loop sees the velocities of the burst just as they
    // were drawn.
    s.Play();
    // Both start outside the range 0.5 to 2, so the first particle replaces each of them.
    float minLife = 10, maxLife = 0;
    for (const auto& p : s.particles()) {
        const float speed = p.velocity.magnitude();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        // 0.866 is cos 30: the upward part of a velocity is speed * cos(angle from up), so one
        // comparison covers both sides.
        EXPECT_GE(p.velocity.y, speed * 0.866f - 1e-4f) << "outside 30 degrees of up";
        minLife = std::min(minLife, p.lifetime);
        maxLife = std::max(maxLife, p.lifetime);
    }
    EXPECT_GE(minLife, 0.5f);
    EXPECT_LE(maxLife, 2);
    EXPECT_GT(maxLife - minLife, 1) << "the lifetimes are not spread over their range";
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheParticlesAge) {
    auto& s = Emitter();
    s.size = {0.4f, 0.0f};
    s.colorStart = {1, 0, 0, 1};
    s.colorEnd = {0, 0, 1, 0};
    // Age 0.5 of a lifetime of 2 is a quarter of the way: size 0.4 - 0.4 * 0.25 = 0.3, red falls
    // to 0.75, blue rises to 0.25 and alpha falls to 0.75. The particle is built by hand, so no
    // emitter has to run.
    ParticleSystem::Particle p{{0, 0}, {0, 0}, 0.5f, 2};
    EXPECT_FLOAT_EQ(s.SizeOf(p), 0.3f);
    EXPECT_EQ(s.ColorOf(p), (Color{0.75f, 0, 0.25f, 0.75f}));
    p.age = 2;
    EXPECT_FLOAT_EQ(s.SizeOf(p), 0);
    EXPECT_EQ(s.ColorOf(p), s.colorEnd);
}

TEST_F(ParticleSystemTest, AHugeBurstIsCapped) {
    auto& s = Emitter();
    // A burst above the limit is cut to MaxParticles rather than refused.
    s.burst = 100000;
    s.Play();
    EXPECT_EQ(s.particleCount(), ParticleSystem::MaxParticles);
}

TEST_F(ParticleSystemTest, ATemplateDescribesItAndPlaysOnAwakeInTheFrame) {
    auto t = ObjectTemplate::Parse(R"({"name": "effect", "children": [{"name": "sparks", "components": [
        {"type": "ParticleSystem", "playOnAwake": true, "duration": 0.5, "loop": false, "rate": 40, "burst": 6,
         "lifetime": [0.8, 1.2], "speed": [1, 2], "angle": [-20, 20], "gravity": 3, "size": [0.2, 0.05],
         "colorStart": "#ffcc00ff", "colorEnd": "#ff000000", "sprite": "Assets/Effects/spark.png",
         "sortingOrder": 7}]}]})");
    Ref<SceneObject> effect = t.Instantiate();
    // The emitter sits on the child "sparks", not on the root that Instantiate returns.
    auto* s = effect->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop == false && s->duration == 0.5f && s->rate == 40 && s->burst == 6);
    EXPECT_EQ(s->lifetime, (Vector2{0.8f, 1.2f}));
    EXPECT_EQ(s->angle, (Vector2{-20, 20}));
    EXPECT_FLOAT_EQ(s->gravity, 3);
    EXPECT_EQ(s->size, (Vector2{0.2f, 0.05f}));
    // Colours are written as #rrggbbaa, each pair divided by 255: cc is 204, and 204 / 255 = 0.8.
    EXPECT_EQ(s->colorStart, (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(s->colorEnd, (Color{1, 0, 0, 0}));
    EXPECT_EQ(s->spritePath, "Assets/Effects/spark.png");
    EXPECT_EQ(s->sortingOrder, 7);
    // No frame has run yet, so the burst comes from within Instantiate.
    EXPECT_EQ(s->particleCount(), 6u) << "the burst at awake";
    Frames(15);  // a quarter second: about ten more from the rate
    // 6 + 40 * 0.25 is about 16, and the shortest lifetime of 0.8 s means none has died yet. The
    // bounds leave room for how the frames divide the time.
    EXPECT_GT(s->particleCount(), 12u);
    EXPECT_LT(s->particleCount(), 20u);

    for (const char* bad : {R"("colorStart": "red")", R"("colorEnd": "#12345")", R"("colorStart": [1, 0, 0, 1])",
                            R"("lifetime": 2)", R"("burst": -1)"}) {
        // Each fragment becomes one property after the type. They cover a colour name, a wrong
        // digit count, a list for a colour, a single number where a range is needed, and a
        // negative count.
        const std::string text =
            std::string(R"({"name": "bad", "components": [{"type": "ParticleSystem", )") + bad + "}]}";
        EXPECT_THROW(ObjectTemplate::Parse(text).Instantiate(), FormatException) << bad;
    }
}

}  // namespace

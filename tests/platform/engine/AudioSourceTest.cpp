/*
 * Drives audio sources through simulated frames and checks what reaches a recording device. The
 * fixture installs that device for the test, so a call such as Play or SetVolume can be followed
 * from the source to the voice it started, whose gain, loop and stopped state are then read back.
 * Playing time is game time: clips end because frames of 1/60 s pass, not because sound was heard.
 * One test swaps in the silent device to show that play state does not depend on real output.
 */
#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "RecordingAudioDevice.h"
#include "WavBytes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioOutput.h"

using namespace plat::engine;

namespace {

class AudioSourceTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        device = std::make_shared<enginetest::RecordingAudioDevice>();
        AudioOutput::Install(device);
    }
    void TearDown() override {
        // The engine is reset while the recording device is still installed, so sources torn down
        // here still have it to stop their voices on. Uninstalling it first would change the
        // device under them.
        EngineFixture::TearDown();
        AudioOutput::Install(nullptr);
    }

    // A clip of the given length whose bytes hold as many frames at 1000 frames per second.
    static std::shared_ptr<AudioClip> Clip(double seconds) {
        return std::make_shared<AudioClip>("clip", static_cast<float>(seconds),
                                           enginetest::SilentWav(static_cast<std::size_t>(seconds * 1000)));
    }
    AudioSource& NewSource(double clipSeconds) {
        auto object = SceneObject::Create("Speaker");
        auto& source = object->AddComponent<AudioSource>();
        // Switched off so that a test decides when playback begins. Left on, the first frame would
        // start the clip by itself and upset the counts of starts.
        source.playOnAwake = false;
        source.SetClip(Clip(clipSeconds));
        return source;
    }

    std::shared_ptr<enginetest::RecordingAudioDevice> device;
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipLengthOfGameTime) {
    auto& source = NewSource(0.5);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_NE(device->Last(), nullptr);
    EXPECT_EQ(device->Last()->samples->frameCount(), 500u);
    // 0.5 s is 30 frames of 1/60 s, so the source still plays after 29 and ends on the 30th, with
    // its time back at 0.
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndEndsItsPassWhenLoopingIsTurnedOff) {
    auto& source = NewSource(1.0);
    source.SetLoop(true);
    source.Play();
    Frames(150);  // 2.5 s
    EXPECT_TRUE(source.isPlaying());
    // After 2.5 s the 1 s clip has gone round twice and is 0.5 s into its third pass.
    EXPECT_NEAR(source.time(), 0.5, 1e-9);
    // Turning the loop off reaches the running voice at once, but the pass is played out: the
    // remaining 0.5 s takes 30 more frames.
    source.SetLoop(false);
    EXPECT_FALSE(device->Last()->loop);
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    Frame();
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->Last()->stopped);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsOnANewVoice) {
    auto& source = NewSource(1.0);
    source.Play();
    Frames(45);
    source.Play();
    EXPECT_EQ(device->starts, 2);
    // Two starts with one voice left running means that the second Play stopped the first voice.
    EXPECT_EQ(device->Unstopped(), 1);
    // 45 frames are 0.75 s, so the restarted clip is still within its 1 s. Had the second Play not
    // rewound it, 1.5 s would have passed and it would be over.
    Frames(45);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    auto& source = NewSource(1.0);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->starts, 0);

    source.SetClip(Clip(1.0));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.SetEnabled(true);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingAPlayingSourceStopsItsVoice) {
    auto& source = NewSource(1.0);
    source.SetLoop(true);
    source.Play();
    source.SetEnabled(false);
    EXPECT_TRUE(device->Last()->stopped);
    EXPECT_EQ(device->Unstopped(), 0);
    // Enabled again, it stays silent until it is played.
    source.SetEnabled(true);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device->Unstopped(), 1);
}

TEST_F(AudioSourceTest, AnUndecodableClipKeepsItsPlayingStateButSendsNothing) {
    auto object = SceneObject::Create("Speaker");
    auto& source = object->AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("broken", 1.0f, std::vector<std::uint8_t>{1, 2, 3}));
    source.Play();
    // The bytes are no sound that can be decoded, yet game code that waits for the clip still sees
    // it play. The failure shows as one warning and no voice.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device->starts, 0);
    EXPECT_EQ(Count(LogType::Warning), 1);
}

// The silent device is given no voices, so nothing is decoded for it; a clip that could not be decoded is
// still reported, once, as with a device that plays.
TEST_F(AudioSourceTest, UnderTheSilentDeviceClipsPlayTheirLengthAndAnUndecodableOneIsReportedOnce) {
    AudioOutput::Install(nullptr);
    EXPECT_FALSE(AudioOutput::Device().PlaysSamples());
    auto& good = NewSource(0.5);
    good.Play();
    EXPECT_TRUE(good.isPlaying());
    Frames(30);
    EXPECT_FALSE(good.isPlaying());
    EXPECT_EQ(Count(LogType::Warning), 0);

    auto object = SceneObject::Create("Speaker");
    auto& broken = object->AddComponent<AudioSource>();
    broken.SetClip(std::make_shared<AudioClip>("broken", 1.0f, std::vector<std::uint8_t>{1, 2, 3}));
    broken.Play();
    // The second Play must not add a second warning for the same clip.
    broken.Play();
    EXPECT_TRUE(broken.isPlaying());
    EXPECT_EQ(Count(LogType::Warning), 1);
    EXPECT_EQ(device->starts, 0);
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteAndTheListenerDistance) {
    auto& source = NewSource(5.0);
    source.SetVolume(0.5f);
    source.Play();
    // Volume and mute reach the running voice without a frame in between, unlike the distance
    // cases below, which run a frame before the gain is read.
    EXPECT_FLOAT_EQ(device->Last()->gain, 0.5f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(device->Last()->gain, 0.0f);
    source.SetMute(false);

    auto ears = SceneObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    source.spatialBlend = 1;
    source.rolloffMode = AudioRolloffMode::Linear;
    source.minDistance = 10;
    source.maxDistance = 30;
    const struct {
        float x;
        float gain;
    } cases[] = {{5, 0.5f}, {15, 0.375f}, {30, 0}, {100, 0}};
    for (const auto& c : cases) {
        source.transform().SetPosition({c.x, 0, 0});
        Frame();
        EXPECT_FLOAT_EQ(device->Last()->gain, c.gain) << c.x;
    }
    source.rolloffMode = AudioRolloffMode::Logarithmic;
    source.transform().SetPosition({0, 20, 0});
    Frame();
    // Logarithmic rolloff is the minimum distance over the distance: 10 / 20 = 0.5, times the
    // volume 0.5.
    EXPECT_FLOAT_EQ(device->Last()->gain, 0.25f);

    SceneObject::DestroyImmediate(ears.get());
    Frame();
    EXPECT_FLOAT_EQ(device->Last()->gain, 0.5f);  // no listener: heard as a 2D source
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtTheComponentStartAndDestroyingStopsTheVoice) {
    auto object = SceneObject::Create("Speaker");
    auto& source = object->AddComponent<AudioSource>();
    source.SetClip(Clip(1.0));
    EXPECT_FALSE(source.isPlaying());
    // The clip was set after the component was added, so playback has to wait for the component's
    // start in this frame to find it.
    Frame();
    EXPECT_TRUE(source.isPlaying());
    SceneObject::Destroy(object.get());
    Frame();
    EXPECT_EQ(device->Unstopped(), 0);
}

}  // namespace

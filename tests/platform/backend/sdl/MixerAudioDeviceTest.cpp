// The engine's voices on mixer channels, on SDL's dummy audio driver: start, gain, stop, more voices than
// channels, a voice id started again, pause, and the end of a voice that does not loop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/backend/sdl/MixerAudioDevice.h"

namespace plat::sdl {
namespace {

using plat::engine::AudioSamples;

std::shared_ptr<const AudioSamples> Tone(double seconds, int channels = 2, int frequency = 44100) {
    auto s = std::make_shared<AudioSamples>();
    s->channels = channels;
    s->frequency = frequency;
    s->pcm.assign(static_cast<std::size_t>(seconds * frequency) * static_cast<std::size_t>(channels), 1000);
    return s;
}

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = MixerAudioDevice::Open();
        ASSERT_NE(device_, nullptr) << "the dummy audio driver did not open";
    }
    std::shared_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerAudioDeviceTest, VoicesStartChangeGainAndStop) {
    auto clip = Tone(1.0);
    device_->Start(1, clip, true, 0.5f);
    EXPECT_TRUE(device_->IsPlaying(1));
    EXPECT_EQ(device_->ChannelVolume(1), 64);
    device_->SetGain(1, 0.25f);
    EXPECT_EQ(device_->ChannelVolume(1), 32);
    device_->SetGain(1, 7.0f);  // gains are clamped
    EXPECT_EQ(device_->ChannelVolume(1), MIX_MAX_VOLUME);
    device_->SetGain(99, 0.1f);  // unknown voices are ignored
    device_->Stop(99);
    device_->Start(2, Tone(0.5, 1, 22050), true, 1.0f);  // mono at another rate is converted
    EXPECT_TRUE(device_->IsPlaying(2));
    device_->Stop(1);
    EXPECT_FALSE(device_->IsPlaying(1));
    EXPECT_TRUE(device_->IsPlaying(2));
    EXPECT_EQ(device_->ChannelVolume(1), -1);
}

TEST_F(MixerAudioDeviceTest, MoreVoicesThanChannelsAllPlayAndARestartKeepsOneChannel) {
    auto clip = Tone(1.0);
    for (plat::engine::AudioVoiceId v = 1; v <= 40; ++v) device_->Start(v, clip, true, 1.0f);
    for (plat::engine::AudioVoiceId v = 1; v <= 40; ++v) EXPECT_TRUE(device_->IsPlaying(v)) << v;
    device_->Start(5, clip, true, 0.5f);
    EXPECT_EQ(device_->ChannelVolume(5), 64);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(MixerAudioDeviceTest, PauseHoldsVoicesAndResumeContinuesThem) {
    device_->Start(1, Tone(1.0), true, 1.0f);
    device_->PauseAll();
    EXPECT_TRUE(device_->IsPlaying(1));
    EXPECT_EQ(Mix_Paused(-1), 1);
    device_->ResumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(device_->IsPlaying(1));
}

TEST_F(MixerAudioDeviceTest, AVoiceThatDoesNotLoopEndsAfterOnePass) {
    device_->Start(1, Tone(0.02), false, 1.0f);
    device_->Start(2, Tone(0.02), true, 1.0f);
    // The mixer's own thread ends the voice; wait for it, with a generous bound.
    for (int i = 0; i < 200 && device_->IsPlaying(1); ++i) SDL_Delay(10);
    EXPECT_FALSE(device_->IsPlaying(1));
    EXPECT_TRUE(device_->IsPlaying(2));
    device_->SetLoop(2, false);
    for (int i = 0; i < 200 && device_->IsPlaying(2); ++i) SDL_Delay(10);
    EXPECT_FALSE(device_->IsPlaying(2));
}

}  // namespace
}  // namespace plat::sdl

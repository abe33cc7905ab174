/*
 * Exercises AudioManager through a recording device and short silent clips, so starts, gains and
 * source states can be checked without real sound. A play goes from a path such as
 * "Common/correctClick" to its group and its channel, which hands out a handle on an AudioSource;
 * finished handles are later recycled and their sources pooled. Time moves only through Frame and
 * Frames, at 60 frames a second, and the frame counts are chosen around the 0.1 s throttle, the
 * clip lengths and the 0.5 s recycling. Managers, settings and toolkit volume are process-wide, so
 * the fixture resets them around each test.
 */
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/audio/AudioTicker.h"
#include "core/audio/SoundEmitter.h"
#include "core/assets/Crc32.h"
#include "core/assets/ResourceManager.h"
#include "core/timers/TimerUtil.h"
#include "core/userdata/GameSettings.h"
#include "core/paths/PathConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/RecordingAudioDevice.h"
#include "platform/engine/WavBytes.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/toolkit/UIConfig.h"
#include "core/constants/ConstStrings.h"

namespace seekpix {
namespace {

using plat::engine::AudioListener;
using plat::engine::AudioSource;
using plat::engine::Ref;
using plat::engine::SceneObject;

class AudioManagerTest : public enginetest::EngineFixture {
protected:
    // The old managers are dropped before the clips are added, because AddClip stores them in the
    // current ResourceManager instance and a later reset would lose them. The device is installed
    // before anything can play, so its start count begins with the test's first play.
    void SetUp() override {
        EngineFixture::SetUp();
        AudioManager::DestroyInstance();
        ResourceManager::DestroyInstance();
        GameSettings::RestoreClassDefaults();
        plat::engine::PlayerPrefs::Reset();
        plat::toolkit::UIConfig::soundVolume = 1;
        device = std::make_shared<enginetest::RecordingAudioDevice>();
        plat::engine::AudioOutput::Install(device);
        AddClip("BGM/bgm_main", 30);
        AddClip("BGM/bgm_game", 30);
        // The click clips last twice the 0.1 s throttle, so a test can start a path again while
        // its previous play still sounds.
        AddClip("Common/correctClick", 0.2);
        AddClip("Common/wrongClick", 0.2);
        AddClip("Emitter/birds", 0.5);
        AddClip(ConstStrings::ButtonClick, 0.1);
    }
    void TearDown() override {
        // Init sets this static click sound, so it is released by hand; otherwise it would stay
        // set after the test that called Init.
        plat::toolkit::UIConfig::buttonSound.reset();
        AudioManager::DestroyInstance();
        ResourceManager::DestroyInstance();
        plat::engine::AudioOutput::Install(nullptr);
        plat::engine::PlayerPrefs::Reset();
        EngineFixture::TearDown();
    }

    // Puts a clip where the channel of `path` loads it from.
    static void AddClip(const std::string& path, double seconds) {
        // The cached path must match the one the channel builds from folder, path and extension,
        // and the checksum is taken over that same string. With any difference the channel would
        // not find the clip and would stay silent.
        const std::string assetPath = std::string(PathConfig::AudioFolder) + path + AudioClipChannel::ClipExtension;
        auto item = std::make_shared<ResItem>();
        item->Crc = Crc32::Compute(assetPath);
        // The length is given twice, as seconds for the clip and as a size for the WAV bytes: 0.2
        // s is passed on as 0.2 and 200.
        auto clip = std::make_shared<plat::engine::AudioClip>(
            path, static_cast<float>(seconds), enginetest::SilentWav(static_cast<std::size_t>(seconds * 1000)));
        ResourceManager::Instance().CacheItem(assetPath, item, clip);
    }
    static AudioManager& Audio() { return AudioManager::Instance(); }
    static std::size_t SourcesOn(const std::string& path) {
        // Counts every source component on the channel's object, whether it is playing or idle, so
        // it shows whether a play reused a source or added one.
        return Audio().GetChannel(path)->Object->GetComponents<AudioSource>().size();
    }

    std::shared_ptr<enginetest::RecordingAudioDevice> device;
};

TEST_F(AudioManagerTest, MusicThatIsPlayingIsNotRestartedAndOtherMusicReplacesIt) {
    Audio().PlayMusic("BGM/bgm_main", true);
    auto first = *Audio().GetMusicGroup()->Playing.begin();
    ASSERT_TRUE(first->IsPlaying());
    // Half a second is well past the throttle, so the unchanged start count below comes from the
    // music already playing and not from a refused quick repeat.
    Frames(30);
    Audio().PlayMusic("BGM/bgm_main", true);
    EXPECT_EQ(device->starts, 1);
    EXPECT_EQ(Audio().GetMusicGroup()->Playing.size(), 1u);

    Audio().PlayMusic("BGM/bgm_game", true);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(Audio().CurrentMusic, "BGM/bgm_game");
    EXPECT_EQ(device->starts, 2);

    // Not music, or no path at all: ignored, and the current music plays on.
    for (const char* bad : {"Common/correctClick", "", "bgm_main"}) Audio().PlayMusic(bad, true);
    // The three refused paths differ: the first names a loaded clip of another group, the second
    // is empty and the third has no group folder.
    EXPECT_EQ(Audio().CurrentMusic, "BGM/bgm_game");
    EXPECT_EQ(device->starts, 2);
}

TEST_F(AudioManagerTest, MusicSwitchedAwayAndBackWithinTheThrottlePlays) {
    Audio().PlayMusic("BGM/bgm_main", true);
    Frames(2);
    Audio().PlayMusic("BGM/bgm_game", true);
    Frames(2);  // 0.067 s after the main music started: within the 0.1 s throttle
    Audio().PlayMusic("BGM/bgm_main", true);
    EXPECT_EQ(Audio().CurrentMusic, "BGM/bgm_main");
    const auto& playing = Audio().GetMusicGroup()->Playing;
    // Playing may still hold handles of replaced music, so the test counts those that really play
    // instead of taking the size of the set.
    const auto sounding = std::count_if(playing.begin(), playing.end(), [](const auto& h) { return h->IsPlaying(); });
    EXPECT_EQ(sounding, 1) << "exactly the main music plays";
    // The return to the main music is a start of its own: main, game, main makes three, even
    // though the two main starts are only 4 frames apart.
    EXPECT_EQ(device->starts, 3);
}

TEST_F(AudioManagerTest, OnePathStartsAtMostOnceEveryTenthOfASecond) {
    auto first = Audio().PlaySound("Common/correctClick", false);
    ASSERT_TRUE(first);
    Frames(5);  // 0.083 s
    // A refused play returns an empty handle. It must not restart the throttle either: the play
    // one frame later succeeds only because the 0.1 s are counted from the first, accepted play.
    EXPECT_FALSE(Audio().PlaySound("Common/correctClick", false));
    EXPECT_TRUE(Audio().PlaySound("Common/wrongClick", false)) << "the throttle is per path";
    Frame();  // 0.1 s
    EXPECT_TRUE(Audio().PlaySound("Common/correctClick", false));

    // An empty path and a path without a group folder give an empty handle as well, rather than an
    // error.
    EXPECT_FALSE(Audio().PlaySound("", false));
    EXPECT_FALSE(Audio().PlaySound("correctClick", false));
}

TEST_F(AudioManagerTest, PlayWhenDoneWaitsForTheLastPlayOfThePathToFinish) {
    ASSERT_TRUE(Audio().PlaySoundWhenDone("Common/correctClick", false));
    Frames(11);  // 0.18 s: still playing
    EXPECT_FALSE(Audio().PlaySoundWhenDone("Common/correctClick", false));
    Frames(1);  // 0.2 s: finished
    // This starts a second play while the finished first one has not been recycled yet, so the
    // channel briefly knows both.
    EXPECT_TRUE(Audio().PlaySoundWhenDone("Common/correctClick", false));
    // Recycling the finished first play must not forget the second, which still sounds.
    Audio().Recycle();
    EXPECT_FALSE(Audio().PlaySoundWhenDone("Common/correctClick", false));
}

TEST_F(AudioManagerTest, AFinishedSourceIsRecycledWithinHalfASecondAndReused) {
    auto handle = Audio().PlaySound("Common/correctClick", false);
    ASSERT_TRUE(handle);
    const Ref<AudioSource> source = handle->Source;
    auto channel = Audio().GetChannel("Common/correctClick");
    // 12 frames are 0.2 s, the length of the clip. Finishing and recycling are separate steps: the
    // handle reports the end at once but stays in Live until the ticker's next pass.
    Frames(12);  // the clip has ended
    EXPECT_TRUE(handle->IsFinished());
    EXPECT_EQ(channel->Live.size(), 1u) << "recycling waits for the ticker";
    Frames(30);  // 0.5 s more
    EXPECT_TRUE(channel->Live.empty());
    ASSERT_EQ(channel->IdleSources.size(), 1u);
    // Recycling switches the source off and keeps it in IdleSources, and the handle has to leave
    // both the channel's and the group's lists.
    EXPECT_FALSE(source->enabled());
    EXPECT_TRUE(Audio().GetGroup("Common")->Playing.empty());
    EXPECT_EQ(channel->ActiveCount, 0);

    auto again = Audio().PlaySound("Common/correctClick", false);
    ASSERT_TRUE(again);
    // The same component comes back from the pool and is enabled again, so the object still has
    // one source.
    EXPECT_EQ(again->Source, source);
    EXPECT_TRUE(source->enabled());
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_EQ(SourcesOn("Common/correctClick"), 1u);

    // Two at once need two sources; both come back to the pool.
    Frames(6);
    ASSERT_TRUE(Audio().PlaySound("Common/correctClick", false));
    EXPECT_EQ(SourcesOn("Common/correctClick"), 2u);
    // One second covers the rest of the clips and the wait for the recycling pass: 0.2 s plus 0.5
    // s is 42 frames.
    Frames(60);
    EXPECT_EQ(channel->IdleSources.size(), 2u);
}

TEST_F(AudioManagerTest, ALoopingSoundIsNeverRecycledWhileItPlays) {
    auto loop = Audio().PlaySound("Common/correctClick", true);
    // Two seconds are ten lengths of the clip and several recycling passes, so a loop wrongly
    // taken for finished would be gone by now.
    Frames(120);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(Audio().GetChannel("Common/correctClick")->Live.size(), 1u);
    EXPECT_TRUE(Audio().StopSound("Common/correctClick"));
    EXPECT_FALSE(loop->IsPlaying());
    // The result tells whether something was stopped, so a second stop returns false.
    EXPECT_FALSE(Audio().StopSound("Common/correctClick"));
}

TEST_F(AudioManagerTest, StartingMuteComesFromTheSettingsAndTheUiSoundVolumeFollowsTheSoundMute) {
    // The settings are written before Init, which takes the starting mute flags from them.
    GameSettings::SetMusic(false);
    GameSettings::SetSound(false);
    Audio().Init();
    EXPECT_TRUE(Audio().IsMusicMuted);
    EXPECT_TRUE(Audio().IsSoundMuted);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 0.0f);
    ASSERT_TRUE(plat::toolkit::UIConfig::buttonSound) << "the toolkit's buttons get the packages' click";
    EXPECT_EQ(plat::toolkit::UIConfig::buttonSound->name(), ConstStrings::ButtonClick);

    Audio().SetSoundMute(false);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 1.0f);
    Audio().SetSoundMute(true);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 0.0f);

    Audio().PlayMusic("BGM/bgm_main", true);
    // Muted music is still started, at gain 0, so unmuting only has to raise the gain of what is
    // already running.
    EXPECT_FLOAT_EQ(device->Last()->gain, 0.0f) << "music starts muted";
    Audio().SetMusicMute(false);
    EXPECT_FLOAT_EQ(device->Last()->gain, 1.0f);
    // The stored value is 1 for audible and 0 for muted; the default of -1 would show that nothing
    // was written.
    EXPECT_EQ(plat::engine::PlayerPrefs::GetInt(AudioManager::MusicPreferenceKey, -1), 1);
}

TEST_F(AudioManagerTest, MutingMusicMutesSoundGroupsUntilTheirNextPlay) {
    Audio().Init();
    Audio().PlayMusic("BGM/bgm_main", true);
    auto music = *Audio().GetMusicGroup()->Playing.begin();
    // Both sounds loop, so they stay in their group and can be checked after every mute change.
    auto effect = Audio().PlaySound("Common/correctClick", true);
    auto other = Audio().PlaySound("Common/wrongClick", true);

    // Muting the music reaches the sources of the sound groups too, although the sound flag itself
    // stays off.
    Audio().SetMusicMute(true);
    EXPECT_TRUE(music->Source->mute());
    EXPECT_TRUE(effect->Source->mute());
    EXPECT_EQ(plat::engine::PlayerPrefs::GetInt(AudioManager::MusicPreferenceKey, -1), 0);
    EXPECT_EQ(plat::toolkit::UIConfig::soundVolume, 1.0f) << "the UI sounds follow the sound setting only";

    // The same path started above, so 0.1 s has to pass first; a throttled play would be refused
    // and could not apply the flag.
    Frames(6);
    Audio().PlaySound("Common/correctClick", false);
    EXPECT_FALSE(effect->Source->mute()) << "the next play applies the sound flag to the whole group";
    EXPECT_FALSE(other->Source->mute());
    EXPECT_TRUE(music->Source->mute());

    // The sound flag alone reaches the groups only at their next play.
    Audio().SetSoundMute(true);
    EXPECT_FALSE(effect->Source->mute());
    Frames(6);
    Audio().PlaySound("Common/correctClick", false);
    EXPECT_TRUE(effect->Source->mute());
}

TEST_F(AudioManagerTest, GroupVolumeScalesEveryHandleOfTheGroup) {
    auto effect = Audio().PlaySound("Common/correctClick", true);
    Audio().SetGroupVolume("Common", 0.25f);
    // The volume reaches a handle that is already playing, and the group keeps it for handles made
    // later, as the second play shows.
    EXPECT_FLOAT_EQ(effect->Source->volume(), 0.25f);
    Frames(6);
    auto next = Audio().PlaySound("Common/wrongClick", false);
    EXPECT_FLOAT_EQ(next->Source->volume(), 0.25f);
}

TEST_F(AudioManagerTest, AClipThatCannotBeLoadedGivesASilentChannel) {
    auto handle = Audio().PlaySound("Common/noSuchClip", false);
    // A missing clip still gives a handle, so callers need no special case; it just never plays.
    // It counts as finished, and the 40 frames, about 0.67 s, let the ticker return its source to
    // the pool.
    ASSERT_TRUE(handle);
    EXPECT_FALSE(Audio().GetChannel("Common/noSuchClip")->Clip);
    EXPECT_FALSE(handle->IsPlaying());
    Frames(40);
    EXPECT_EQ(Audio().GetChannel("Common/noSuchClip")->IdleSources.size(), 1u);
}

// The camera without a listener is created first, so the test also shows that the search goes on
// past it to the one that has ears.
TEST_F(AudioManagerTest, TheHostSurvivesSceneLoadsAndTheListenerIsTakenFromACamera) {
    auto plain = SceneObject::Create("Plain camera");
    plain->AddComponent<plat::engine::Camera>();
    auto eared = SceneObject::Create("Eared camera");
    eared->AddComponent<plat::engine::Camera>();
    auto& ears = eared->AddComponent<AudioListener>();

    Audio().PlaySound("Common/correctClick", false);
    ASSERT_TRUE(Audio().Host);
    EXPECT_EQ(Audio().Host->name(), AudioManager::HostName);
    EXPECT_NE(Audio().Host->GetComponent<AudioTicker>(), nullptr);
    EXPECT_EQ(Audio().Listener.get(), &ears);
    // Channel objects hang below the host, so they share its lifetime.
    auto& channelObject = *Audio().GetChannel("Common/correctClick")->Object;
    ASSERT_NE(channelObject.transform().parent(), nullptr);
    EXPECT_EQ(&channelObject.transform().parent()->gameObject(), Audio().Host.get());
}

TEST_F(AudioManagerTest, WithoutACameraListenerTheMainCameraOrTheHostIsAskedAndMayHaveNone) {
    auto main = SceneObject::Create("Main");
    main->SetTag(plat::engine::Camera::MainCameraTag);
    main->AddComponent<plat::engine::Camera>();
    Audio().PlaySound("Common/correctClick", false);
    // No object here has a listener, and the play must get by with none instead of failing.
    EXPECT_FALSE(Audio().Listener);
}

TEST_F(AudioManagerTest, AnEmitterPlaysFromWhereItStandsAndRepeatsItsCount) {
    auto camera = SceneObject::Create("Main");
    camera->SetTag(plat::engine::Camera::MainCameraTag);
    camera->AddComponent<plat::engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    auto object = SceneObject::Create("Fountain");
    object->transform().SetPosition({3, 4, 0});
    auto& emitter = object->AddComponent<SoundEmitter>();
    emitter.PlaybackInterval = 1.0f;
    emitter.PlayCount = 2;
    emitter.MinRadius = 2;
    emitter.MaxRadius = 8;

    Frame();  // the component starts
    ASSERT_TRUE(emitter.Handle());
    AudioSource* source = emitter.Handle()->Source.get();
    ASSERT_NE(source, nullptr);
    // The x and y come from the emitter and the z from the main camera: an object at (3, 4, 0) and
    // a camera at z -10 give (3, 4, -10).
    EXPECT_EQ(source->transform().position(), (plat::engine::Vector3{3, 4, -10}));
    EXPECT_EQ(source->spatialBlend, 1);
    EXPECT_EQ(source->rolloffMode, plat::engine::AudioRolloffMode::Linear);
    EXPECT_EQ(source->minDistance, 2);
    EXPECT_EQ(source->maxDistance, 8);
    EXPECT_GT(emitter.TimerId(), 0);

    // Read after the first play, so the two starts counted below are replays. Five seconds would
    // hold three at 1.5 s apart (1.5, 3 and 4.5 s), which shows that PlayCount ends them and not
    // the end of the loop.
    const int before = device->starts;
    for (int i = 0; i < 60 * 5; ++i) {
        Frame();
        // The test ticks the timers itself, once per frame; the replays depend on it.
        TimerUtil::Tick();
    }
    EXPECT_EQ(device->starts - before, 2) << "replays every 1.5 s, PlayCount times";

    // The id is copied out first, because the emitter is gone once its object is destroyed.
    const int timer = emitter.TimerId();
    SceneObject::DestroyImmediate(object.get());
    EXPECT_FALSE(TimerUtil::IsRunning(timer));
}

}  // namespace
}  // namespace seekpix

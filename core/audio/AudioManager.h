#pragma once
// The game's music and sound effects. A sound is named "category/name": the category picks its AudioGroup
// (mute, volume, throttle), the whole path its AudioClipChannel (clip and pooled sources). Music lies in
// PathConfig's music category and is never restarted while it plays; sound effects of any other category.
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "core/audio/AudioClipChannel.h"
#include "core/audio/AudioGroup.h"
#include "core/audio/AudioHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/audio/AudioListener.h"

namespace seekpix {

class AudioManager {
public:
    static constexpr const char* PathSeparator = "/";
    static constexpr const char* HostName = "[AudioManager]";
    // The music state for the preferences store: 1 on, 0 muted. Nothing reads it back.
    static constexpr const char* MusicPreferenceKey = "MusicOn";
    static constexpr const char* BadPathText = "AudioManager: cannot play sound path: ";
    static constexpr const char* NotMusicText = "AudioManager: not a music path: ";
    static constexpr float PlayInterval = 0.1f;

    static AudioManager& Instance();
    // Drops the instance (its host object stays to the scene); the next Instance() starts afresh. For tests.
    static void DestroyInstance();

    std::shared_ptr<AudioGroup> MusicGroup;
    std::shared_ptr<AudioGroup> EmitterGroup;
    plat::engine::Ref<plat::engine::AudioListener> Listener;
    std::map<std::string, std::shared_ptr<AudioGroup>> Groups;
    std::map<std::string, std::shared_ptr<AudioClipChannel>> Channels;
    bool IsMusicMuted = false;
    bool IsSoundMuted = false;
    plat::engine::Ref<plat::engine::SceneObject> Host;
    std::string CurrentMusic;

    void Init();
    void PlayMusic(const std::string& path, bool loop);
    AudioHandlePtr PlaySound(const std::string& path, bool loop);
    AudioHandlePtr PlaySoundWhenDone(const std::string& path, bool loop);
    bool StopSound(const std::string& path);
    void StopGroup(const std::string& category);
    void StopAll();
    void SetGroupVolume(const std::string& category, float volume);
    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);

    std::shared_ptr<AudioGroup> GetGroup(const std::string& category);
    std::shared_ptr<AudioGroup> GetMusicGroup();
    std::shared_ptr<AudioGroup> GetEmitterGroup();
    std::shared_ptr<AudioClipChannel> GetChannel(const std::string& path);
    bool RemoveChannelIfIdle(const std::string& path);
    void Recycle();

private:
    AudioHandlePtr PlayInCategory(const std::string& path, bool loop, float minInterval);
    void CreateHost();
    void FindListener();
    void SetListener(plat::engine::AudioListener* listener);
    void SetListenerFrom(plat::engine::SceneObject& object);
    void HandOverListener();
};

}  // namespace seekpix
